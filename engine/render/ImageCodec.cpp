#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

// ---- PNG: libpng's simplified API keeps its longjmp inside libpng. ----

// True when the chunks run whole from the signature to an IEND chunk (libpng itself accepts a
// file cut after its last image data).
bool PngChunksComplete(const std::vector<uint8_t>& data) {
    size_t at = 8;
    while (at + 12 <= data.size()) {
        const uint32_t length = (static_cast<uint32_t>(data[at]) << 24) | (static_cast<uint32_t>(data[at + 1]) << 16) |
                                (static_cast<uint32_t>(data[at + 2]) << 8) | data[at + 3];
        if (length > data.size() - at - 12) return false;
        if (std::memcmp(&data[at + 4], "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    return false;
}

bool DecodePng(const std::vector<uint8_t>& data, int maxSize, ImageCodec::Image& out, std::string& why) {
    if (!PngChunksComplete(data)) {
        why = "truncated PNG (its chunks do not run to the end chunk)";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
        why = std::string("not a readable PNG (") + image.message + ")";
        png_image_free(&image);
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSize) ||
        image.height > static_cast<png_uint_32>(maxSize) ||
        static_cast<int64_t>(image.width) * image.height > ImageCodec::kMaxPixels) {
        why = "PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels is too large";
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A negative stride writes the rows bottom first.
    png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        why = std::string("damaged PNG (") + image.message + ")";
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    return true;
}

// ---- JPEG: libjpeg reports errors through a longjmp out of its error manager. The functions
// that call setjmp hold no C++ objects of their own: everything that owns memory lives in the
// caller, so the jump skips no destructor. ----

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool warned;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

void JpegMessage(j_common_ptr info, int level) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    // Warnings (level -1) mean damaged data: premature end, bad Huffman codes.
    if (level < 0 && !err->warned) {
        err->warned = true;
        (*info->err->format_message)(info, err->message);
    }
}

void JpegOutput(j_common_ptr) {}

struct JpegDecodeState {
    jpeg_decompress_struct info;
    JpegError error;
};

// 0 done, 1 libjpeg error, 2 too large, 3 damaged data (warnings). The header is checked, and
// the rows are kept only as they arrive, so a file that claims a large picture but holds little
// of it is refused at its first damage, before its whole picture is allocated.
int DecodeJpegInto(JpegDecodeState* s, const uint8_t* data, size_t size, int maxSize, std::vector<uint8_t>* rgba,
                   int* width, int* height) {
    s->info.err = jpeg_std_error(&s->error.mgr);
    s->error.mgr.error_exit = JpegErrorExit;
    s->error.mgr.emit_message = JpegMessage;
    s->error.mgr.output_message = JpegOutput;
    s->error.warned = false;
    s->error.message[0] = '\0';
    if (setjmp(s->error.jump)) {
        jpeg_destroy_decompress(&s->info);
        return 1;
    }
    jpeg_create_decompress(&s->info);
    // libjpeg's own buffers (a progressive file's coefficients) past this end in an error.
    s->info.mem->max_memory_to_use = static_cast<long>(ImageCodec::kMaxJpegWorkBytes);
    jpeg_mem_src(&s->info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&s->info, TRUE);
    *width = static_cast<int>(s->info.image_width);
    *height = static_cast<int>(s->info.image_height);
    if (s->info.image_width == 0 || s->info.image_height == 0 ||
        s->info.image_width > static_cast<JDIMENSION>(maxSize) || s->info.image_height > static_cast<JDIMENSION>(maxSize) ||
        static_cast<int64_t>(s->info.image_width) * s->info.image_height > ImageCodec::kMaxPixels) {
        jpeg_destroy_decompress(&s->info);
        return 2;
    }
    if (s->error.warned) {
        jpeg_destroy_decompress(&s->info);
        return 3;
    }
    s->info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&s->info);
    *width = static_cast<int>(s->info.output_width);
    *height = static_cast<int>(s->info.output_height);
    const size_t rowBytes = static_cast<size_t>(*width) * 4;
    const size_t total = rowBytes * static_cast<size_t>(*height);
    // Top row first as in the file; turned bottom first at the end.
    while (!s->error.warned && s->info.output_scanline < s->info.output_height) {
        const size_t need = rowBytes * (s->info.output_scanline + 1);
        if (need > rgba->capacity()) rgba->reserve(std::min(total, std::max(need, rgba->capacity() * 2)));
        rgba->resize(need);
        JSAMPROW line = rgba->data() + rowBytes * s->info.output_scanline;
        if (jpeg_read_scanlines(&s->info, &line, 1) != 1) break;
    }
    if (s->error.warned || s->info.output_scanline < s->info.output_height) {
        jpeg_destroy_decompress(&s->info);
        return 3;
    }
    jpeg_finish_decompress(&s->info);
    jpeg_destroy_decompress(&s->info);
    return s->error.warned ? 3 : 0;
}

bool DecodeJpeg(const std::vector<uint8_t>& data, int maxSize, ImageCodec::Image& out, std::string& why) {
    JpegDecodeState state;
    std::memset(&state, 0, sizeof state);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    int result = DecodeJpegInto(&state, data.data(), data.size(), maxSize, &rgba, &width, &height);
    if (result == 1) {
        why = std::string("not a readable JPEG (") + state.error.message + ")";
        return false;
    }
    if (result == 2) {
        why = "JPEG of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is too large";
        return false;
    }
    if (result == 3) {
        why = std::string("damaged JPEG (") + (state.error.message[0] ? state.error.message : "its rows end early") + ")";
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (size_t top = 0, bottom = static_cast<size_t>(height) - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rgba.begin() + top * rowBytes, rgba.begin() + (top + 1) * rowBytes, rgba.begin() + bottom * rowBytes);
    out.width = width;
    out.height = height;
    out.rgba = std::move(rgba);
    return true;
}

struct JpegEncodeState {
    jpeg_compress_struct info;
    JpegError error;
    unsigned char* buffer;
    unsigned long size;
};

// 0 done, 1 libjpeg error. `rgba` is bottom row first; libjpeg-turbo reads the four bytes of a
// pixel itself and skips the alpha.
int EncodeJpegInto(JpegEncodeState* s, int width, int height, const uint8_t* rgba, int quality) {
    s->info.err = jpeg_std_error(&s->error.mgr);
    s->error.mgr.error_exit = JpegErrorExit;
    s->error.mgr.output_message = JpegOutput;
    s->error.message[0] = '\0';
    if (setjmp(s->error.jump)) {
        jpeg_destroy_compress(&s->info);
        return 1;
    }
    jpeg_create_compress(&s->info);
    jpeg_mem_dest(&s->info, &s->buffer, &s->size);
    s->info.image_width = static_cast<JDIMENSION>(width);
    s->info.image_height = static_cast<JDIMENSION>(height);
    s->info.input_components = 4;
    s->info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&s->info);
    jpeg_set_quality(&s->info, quality, TRUE);
    jpeg_start_compress(&s->info, TRUE);
    size_t rowBytes = static_cast<size_t>(width) * 4;
    while (s->info.next_scanline < s->info.image_height) {
        // The file's first row is the image's top one.
        JSAMPROW line = const_cast<JSAMPROW>(rgba + (s->info.image_height - 1 - s->info.next_scanline) * rowBytes);
        jpeg_write_scanlines(&s->info, &line, 1);
    }
    jpeg_finish_compress(&s->info);
    jpeg_destroy_compress(&s->info);
    return 0;
}

// ---- PNG at a chosen zlib level and filter: libpng's full API reports errors through a
// longjmp, so, as for JPEG, the function that calls setjmp holds no C++ objects of its own. ----

struct PngWriteState {
    uint8_t* data;
    size_t size;
    size_t capacity;
    char message[128];
};

void PngWriteBytes(png_structp png, png_bytep bytes, png_size_t length) {
    auto* s = static_cast<PngWriteState*>(png_get_io_ptr(png));
    if (length > s->capacity - s->size) {
        png_error(png, "the image does not fit its buffer");
    }
    std::memcpy(s->data + s->size, bytes, length);
    s->size += length;
}

void PngFlush(png_structp) {}

void PngErrorExit(png_structp png, png_const_charp message) {
    auto* s = static_cast<PngWriteState*>(png_get_error_ptr(png));
    std::snprintf(s->message, sizeof s->message, "%s", message);
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// 0 done, 1 libpng error. `rgba` is bottom row first; the file's first row is the top one. An
// opaque image is written without its alpha (a quarter less to compress); it reads back the same.
int EncodePngInto(PngWriteState* s, int width, int height, const uint8_t* rgba, bool opaque, int level, int filter) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, s, PngErrorExit, PngWarning);
    if (!png) return 1;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return 1;
    }
    png_set_write_fn(png, s, PngWriteBytes, PngFlush);
    png_set_compression_level(png, level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);  // the rows' fourth bytes are dropped
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = height - 1; y >= 0; --y) png_write_row(png, rgba + static_cast<size_t>(y) * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return 0;
}

}  // namespace

ImageCodec::Format ImageCodec::Sniff(const uint8_t* data, size_t size) {
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return Format::Png;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::Jpeg;
    return Format::Unknown;
}

bool ImageCodec::Decode(const std::vector<uint8_t>& data, int maxSize, Image& out, std::string& why) {
    switch (Sniff(data.data(), data.size())) {
        case Format::Png:
            return DecodePng(data, maxSize, out, why);
        case Format::Jpeg:
            return DecodeJpeg(data, maxSize, out, why);
        case Format::Unknown:
        default:
            why = data.empty() ? "no data" : "neither PNG nor JPEG data";
            return false;
    }
}

std::vector<uint8_t> ImageCodec::EncodePng(int width, int height, const uint8_t* rgba, std::string& why,
                                           PngCompression compression) {
    if (width <= 0 || height <= 0 || !rgba) {
        why = "no pixels to encode";
        return {};
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // One pass into a buffer of the largest size the image can take (asking for the size first
    // would compress it twice).
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> out(size);
    if (compression == PngCompression::Fast) {
        PngWriteState state;
        std::memset(&state, 0, sizeof state);
        state.data = out.data();
        state.capacity = out.size();
        bool opaque = true;
        for (size_t i = 3, n = static_cast<size_t>(width) * height * 4; i < n && opaque; i += 4) opaque = rgba[i] == 255;
        if (EncodePngInto(&state, width, height, rgba, opaque, 1, PNG_FILTER_UP) != 0) {
            why = std::string("PNG encoding failed (") + state.message + ")";
            return {};
        }
        size = state.size;
    } else {
        png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
        if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba, stride, nullptr)) {
            why = std::string("PNG encoding failed (") + image.message + ")";
            png_image_free(&image);
            return {};
        }
    }
    out.resize(size);
    out.shrink_to_fit();
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeJpeg(int width, int height, const uint8_t* rgba, int quality, std::string& why) {
    if (width <= 0 || height <= 0 || !rgba) {
        why = "no pixels to encode";
        return {};
    }
    quality = std::clamp(quality, 1, 100);
    JpegEncodeState state;
    std::memset(&state, 0, sizeof state);
    int result = EncodeJpegInto(&state, width, height, rgba, quality);
    std::vector<uint8_t> out;
    if (result == 0 && state.buffer) out.assign(state.buffer, state.buffer + state.size);
    else why = std::string("JPEG encoding failed (") + state.error.message + ")";
    std::free(state.buffer);
    return out;
}

}  // namespace engine
