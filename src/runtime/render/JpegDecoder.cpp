#include "runtime/render/JpegDecoder.h"

// jpeglib.h wants the standard types declared first.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "runtime/render/ImageCodec.h"

namespace rt {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void escape(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// Warnings, such as data ending early, leave the picture to decode, as with SDL_image.
void quiet(j_common_ptr, int) {}
void silent(j_common_ptr) {}

// The decoding proper, free of objects with destructors: a longjmp out of
// libjpeg skips the frames between. False when libjpeg refuses the file.
bool decodeInto(jpeg_decompress_struct& info, std::span<const uint8_t> bytes, PixelData& out,
                std::vector<JSAMPROW>& rows) {
    ErrorManager& errors = *reinterpret_cast<ErrorManager*>(info.err);
    if (setjmp(errors.escape)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.num_components == 4) return false;
    info.out_color_space = JCS_EXT_RGBA;
    info.quantize_colors = FALSE;
    jpeg_calc_output_dimensions(&info);
    const int64_t w = info.output_width, h = info.output_height;
    if (w <= 0 || h <= 0 || w > ImageCodec::MAX_SIDE || h > ImageCodec::MAX_SIDE ||
        w * h > ImageCodec::MAX_PIXELS)
        return false;
    out.width = int(w);
    out.height = int(h);
    out.rgba.resize(size_t(w) * size_t(h) * 4);
    rows.resize(size_t(h));
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = out.rgba.data() + y * size_t(w) * 4;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JDIMENSION read = jpeg_read_scanlines(&info, rows.data() + info.output_scanline,
                                              info.output_height - info.output_scanline);
        if (read == 0) return false;
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

std::optional<PixelData> JpegDecoder::decode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    ErrorManager errors{};
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = escape;
    errors.base.emit_message = quiet;
    errors.base.output_message = silent;
    PixelData out;
    std::vector<JSAMPROW> rows;
    const bool decoded = decodeInto(info, bytes, out, rows);
    jpeg_destroy_decompress(&info);
    if (!decoded) return std::nullopt;
    return out;
}

}  // namespace rt
