// An https gateway address: the call goes out over TLS and a certificate
// that nobody vouches for is refused before any request reaches the server.

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <thread>

#include "LoginFixture.h"
#include "runtime/app/Log.h"

namespace {

using game::HttpNetManager;

// A self-signed certificate for 127.0.0.1, made fresh for the test.
struct SelfSigned {
    // The signature covers the certificate's fields, so X509_sign comes last. Subject and issuer
    // are the same name and the key signs itself, which is what makes the certificate self-signed.
    SelfSigned() {
        key = EVP_RSA_gen(2048);
        cert = X509_new();
        // The version field counts from zero, so 2 means X.509 version 3.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
    }
    // Both objects belong to this struct: X509_set_pubkey takes a reference of its own, so the key
    // still has to be freed here.
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
};

class GatewayTlsTest : public logintest::LoginFixture {};

TEST_F(GatewayTlsTest, AnUntrustedCertificateFailsTheCallAndNothingIsSent) {
    SelfSigned identity;
    ASSERT_NE(identity.cert, nullptr);
    httplib::SSLServer server(identity.cert, identity.key);
    ASSERT_TRUE(server.is_valid());
    std::atomic<int> requests{0};
    server.Post("/gateway", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.set_content("", "application/x-amf");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });

    // HttpNetManager keeps the address it was made with, so it is reset for the https address
    // below to be taken up.
    HttpNetManager::resetForTests();
    engine::GameConfig::HTTP_URL = "https://127.0.0.1:" + std::to_string(port) + "/gateway";
    rt::LogCapture log;
    bool answered = false;
    HttpNetManager::getInstance().imei(
        {[&](const rt::Value&) { answered = true; }, [&](const rt::Value&) { answered = true; }}, "tester");
    // The outcome is kept and asserted after the join: an early return with the thread still
    // joinable would end the whole test process.
    const bool done = pump([] { return HttpNetManager::getInstance().pendingCalls() == 0; });
    server.stop();
    serving.join();

    ASSERT_TRUE(done);
    // Both handlers set the same flag: a call that fails on the way reaches neither and shows in
    // failCount() instead.
    EXPECT_FALSE(answered);
    EXPECT_EQ(HttpNetManager::getInstance().failCount(), 1u);
    EXPECT_EQ(requests.load(), 0);
    // Refused for its certificate, not for want of TLS.
    EXPECT_TRUE(log.contains("certificate"));
}

}  // namespace
