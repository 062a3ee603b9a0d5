#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <system_error>
#include <thread>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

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
    // Pictures up to 16 MiB get their whole buffer at once; larger ones grow as rows arrive.
    rgba->reserve(std::min(total, size_t{16} << 20));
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
    std::vector<uint8_t> row(rowBytes);
    for (size_t top = 0, bottom = static_cast<size_t>(height) - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = rgba.data() + top * rowBytes;
        uint8_t* b = rgba.data() + bottom * rowBytes;
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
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

// ---- Fast PNG: the container written here; the rows Up-filtered and deflated by zlib at level 1
// in strips of rows on threads of their own, each strip's deflate ending on a byte boundary
// (sync flush) so that the strips join into one stream. The strips depend on the image's height
// alone: the same bytes every run, on any machine. ----

void PutBig32(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 24);
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
}

// Appends a chunk: length, type, `length` bytes of `data`, CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t length) {
    const size_t at = out.size();
    out.resize(at + 12 + length);
    PutBig32(&out[at], static_cast<uint32_t>(length));
    std::memcpy(&out[at + 4], type, 4);
    if (length > 0) std::memcpy(&out[at + 8], data, length);
    const uint32_t crc = static_cast<uint32_t>(crc32(0, &out[at + 4], static_cast<uInt>(4 + length)));
    PutBig32(&out[at + 8 + length], crc);
}

// File row `y` (0 at the top) behind its Up filter byte: each byte minus the one above it (zero
// above the first row). An opaque image leaves out the fourth byte of each pixel.
void UpFilterRow(int width, int height, const uint8_t* rgba, bool opaque, int y, uint8_t* out) {
    const size_t w = static_cast<size_t>(width);
    const size_t stride = w * 4;
    const uint8_t* cur = rgba + static_cast<size_t>(height - 1 - y) * stride;
    const uint8_t* above = y == 0 ? nullptr : cur + stride;
    *out++ = 2;  // Up
    if (opaque) {
        if (above) {
            for (size_t x = 0; x < w; ++x, out += 3, cur += 4, above += 4) {
                out[0] = static_cast<uint8_t>(cur[0] - above[0]);
                out[1] = static_cast<uint8_t>(cur[1] - above[1]);
                out[2] = static_cast<uint8_t>(cur[2] - above[2]);
            }
        } else {
            for (size_t x = 0; x < w; ++x, out += 3, cur += 4) std::memcpy(out, cur, 3);
        }
    } else if (above) {
        for (size_t i = 0; i < stride; ++i) out[i] = static_cast<uint8_t>(cur[i] - above[i]);
    } else {
        std::memcpy(out, cur, stride);
    }
}

struct PngStrip {
    int first = 0, end = 0;     // file rows
    std::vector<uint8_t> bytes;  // raw deflate, ending in a sync flush (the last one final)
    uLong adler = 1;             // of the strip's filtered rows
    uLong length = 0;            // their bytes
    bool ok = false;
};

void DeflateStrip(int width, int height, const uint8_t* rgba, bool opaque, bool last, PngStrip& strip) {
    const size_t line = 1 + static_cast<size_t>(width) * (opaque ? 3 : 4);
    z_stream z;
    std::memset(&z, 0, sizeof z);
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    const size_t rows = static_cast<size_t>(strip.end - strip.first);
    strip.bytes.resize(deflateBound(&z, static_cast<uLong>(rows * line)) + 16);
    z.next_out = strip.bytes.data();
    z.avail_out = static_cast<uInt>(strip.bytes.size());
    // A few rows at a time through a small buffer, as zlib takes them.
    const int batch = static_cast<int>(std::max<size_t>(1, (size_t{64} << 10) / line));
    std::vector<uint8_t> buffer(line * static_cast<size_t>(batch));
    bool ok = true;
    for (int y = strip.first; y < strip.end && ok;) {
        const int n = std::min(batch, strip.end - y);
        for (int i = 0; i < n; ++i) UpFilterRow(width, height, rgba, opaque, y + i, &buffer[static_cast<size_t>(i) * line]);
        const uInt size = static_cast<uInt>(static_cast<size_t>(n) * line);
        strip.adler = adler32(strip.adler, buffer.data(), size);
        z.next_in = buffer.data();
        z.avail_in = size;
        y += n;
        const int flush = y < strip.end ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
        const int result = deflate(&z, flush);
        ok = z.avail_in == 0 && (flush == Z_FINISH ? result == Z_STREAM_END : result == Z_OK || result == Z_BUF_ERROR);
    }
    strip.length = static_cast<uLong>(rows * line);
    strip.bytes.resize(z.total_out);
    deflateEnd(&z);
    strip.ok = ok;
}

// True when every alpha byte is 255; a block at a time, so that the loop vectorises.
bool AllOpaque(const uint8_t* rgba, size_t pixels) {
    constexpr size_t kBlock = 4096;
    for (size_t at = 0; at < pixels; at += kBlock) {
        uint8_t all = 255;
        for (size_t p = at, end = std::min(pixels, at + kBlock); p < end; ++p) all &= rgba[p * 4 + 3];
        if (all != 255) return false;
    }
    return true;
}

bool EncodePngFast(int width, int height, const uint8_t* rgba, std::vector<uint8_t>& out, std::string& why) {
    const bool opaque = AllOpaque(rgba, static_cast<size_t>(width) * static_cast<size_t>(height));
    // Up to 8 strips of at least 64 rows.
    const int count = std::clamp(height / 64, 1, 8);
    std::vector<PngStrip> strips(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        strips[static_cast<size_t>(k)].first = static_cast<int>(static_cast<int64_t>(height) * k / count);
        strips[static_cast<size_t>(k)].end = static_cast<int>(static_cast<int64_t>(height) * (k + 1) / count);
    }
    std::vector<std::thread> workers;
    for (int k = 1; k < count; ++k) {
        PngStrip& strip = strips[static_cast<size_t>(k)];
        try {
            workers.emplace_back(DeflateStrip, width, height, rgba, opaque, k == count - 1, std::ref(strip));
        } catch (const std::system_error&) {
            DeflateStrip(width, height, rgba, opaque, k == count - 1, strip);  // no thread to be had
        }
    }
    DeflateStrip(width, height, rgba, opaque, count == 1, strips[0]);
    for (std::thread& worker : workers) worker.join();
    size_t packed = 2 + 4;  // zlib header and Adler-32
    uLong adler = 1;
    for (const PngStrip& strip : strips) {
        if (!strip.ok) {
            why = "PNG encoding failed (zlib could not compress the image)";
            return false;
        }
        packed += strip.bytes.size();
        adler = adler32_combine(adler, strip.adler, static_cast<z_off_t>(strip.length));
    }
    std::vector<uint8_t> stream;
    stream.reserve(packed);
    stream.push_back(0x78);  // deflate, 32 KB window
    stream.push_back(0x01);  // fastest, no dictionary (0x7801 is a multiple of 31)
    for (const PngStrip& strip : strips) stream.insert(stream.end(), strip.bytes.begin(), strip.bytes.end());
    uint8_t tail[4];
    PutBig32(tail, static_cast<uint32_t>(adler));
    stream.insert(stream.end(), tail, tail + 4);
    // One chunk of image data holds at most this much (libpng writes smaller ones too).
    constexpr size_t kIdatMax = size_t{1} << 20;
    const size_t idats = (packed + kIdatMax - 1) / kIdatMax;
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    out.clear();
    out.reserve(8 + (12 + 13) + packed + 12 * idats + 12);
    out.insert(out.end(), kSignature, kSignature + 8);
    uint8_t header[13];
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header + 4, static_cast<uint32_t>(height));
    header[8] = 8;               // bits per channel
    header[9] = opaque ? 2 : 6;  // RGB or RGBA
    header[10] = 0;              // deflate
    header[11] = 0;              // adaptive filtering (each row names its own)
    header[12] = 0;              // not interlaced
    PutChunk(out, "IHDR", header, sizeof header);
    for (size_t at = 0; at < packed; at += kIdatMax) PutChunk(out, "IDAT", stream.data() + at, std::min(kIdatMax, packed - at));
    PutChunk(out, "IEND", nullptr, 0);
    return true;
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
    std::vector<uint8_t> out;
    if (compression == PngCompression::Fast) {
        if (!EncodePngFast(width, height, rgba, out, why)) return {};
        return out;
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
    out.resize(size);
    png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba, stride, nullptr)) {
        why = std::string("PNG encoding failed (") + image.message + ")";
        png_image_free(&image);
        return {};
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
