/*
 * Hashes bytes in one OpenSSL call and spells the digest in hexadecimal; the text overload hashes
 * the string's bytes as they stand.
 */
#include "runtime/codec/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace rt {

std::string Md5::hex(std::string_view text) {
    return hex(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Md5::hex(std::span<const uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5: digest unavailable");
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    // High half first, so 0x4F becomes "4f" and the 16-byte digest 32 characters.
    for (unsigned int i = 0; i < length; ++i) {
        out += kDigits[digest[i] >> 4];
        out += kDigits[digest[i] & 15];
    }
    return out;
}

}  // namespace rt
