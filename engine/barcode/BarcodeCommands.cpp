// Console command that reads a barcode from an image file with the scanner's settings.
//
// The file's bytes become a picture through `kDecodeImage`, the one place that knows image
// formats: the small PNG (libpng) and JPEG (libjpeg) readers below, or any other function of the
// ImageDecoder shape, such as a texture's own image decoding.

#include <png.h>

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/barcode/BarcodeReader.h"
#include "engine/console/CommandTable.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Turns an image file's bytes into a picture; false with the reason in `error`.
using ImageDecoder = bool (*)(const std::vector<uint8_t>& bytes, Texture2D& picture, std::string& error);

bool FitsTexture(unsigned width, unsigned height, std::string& error) {
    if (width == 0 || height == 0 || width > Texture2D::kMaxSize || height > Texture2D::kMaxSize) {
        error = "image size " + std::to_string(width) + " x " + std::to_string(height) + " is not supported";
        return false;
    }
    return true;
}

bool DecodePng(const std::vector<uint8_t>& bytes, Texture2D& picture, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("broken PNG: ") + image.message;
        return false;
    }
    if (!FitsTexture(image.width, image.height, error)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    // A negative stride stores the bottom row first.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), stride, nullptr)) {
        error = std::string("broken PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    picture.Reinitialize(static_cast<int>(image.width), static_cast<int>(image.height));
    return picture.LoadRawTextureData(rgba);
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegFail(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Only plain data lives in this frame, so the long jump out of libjpeg skips no destructor.
bool DecodeJpegRows(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& rgba, unsigned& width,
                    unsigned& height, std::string& error) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFail;
    // Warnings (a truncated file is one: its missing rows come out grey) are not printed.
    errors.manager.output_message = [](j_common_ptr) {};
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        error = std::string("broken JPEG: ") + errors.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    if (!FitsTexture(info.image_width, info.image_height, error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    width = info.output_width;
    height = info.output_height;
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    while (info.output_scanline < height) {
        // Rows come top first; the picture keeps the bottom row first.
        JSAMPROW row = rgba.data() + static_cast<std::size_t>(height - 1 - info.output_scanline) * width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool DecodeJpeg(const std::vector<uint8_t>& bytes, Texture2D& picture, std::string& error) {
    std::vector<uint8_t> rgba;
    unsigned width = 0, height = 0;
    if (!DecodeJpegRows(bytes, rgba, width, height, error)) return false;
    picture.Reinitialize(static_cast<int>(width), static_cast<int>(height));
    return picture.LoadRawTextureData(rgba);
}

// PNG or JPEG, told by the first bytes.
bool DecodeImage(const std::vector<uint8_t>& bytes, Texture2D& picture, std::string& error) {
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr uint8_t kJpeg[] = {0xff, 0xd8, 0xff};
    auto startsWith = [&](const auto& magic) {
        return bytes.size() >= std::size(magic) && std::equal(std::begin(magic), std::end(magic), bytes.begin());
    };
    if (startsWith(kPng)) return DecodePng(bytes, picture, error);
    if (startsWith(kJpeg)) return DecodeJpeg(bytes, picture, error);
    error = "neither PNG nor JPEG";
    return false;
}

constexpr ImageDecoder kDecodeImage = &DecodeImage;

// The scanner's reader: every one-dimensional format, no extra effort.
BarcodeReader ScannerReader() {
    BarcodeReader reader;
    reader.SetFormats(OneDimensionalBarcodeFormats());
    reader.SetTryHarder(false);
    return reader;
}

// Logs "[Barcode] FORMAT TEXT" or "[Barcode] none"; a picture that cannot be read or decoded
// adds a warning first.
void DecodeAndLog(const Texture2D& picture) {
    std::string error;
    std::optional<LuminanceImage> image =
        LuminanceImage::FromRgba(picture.GetRawTextureData(), picture.width(), picture.height(), error);
    std::optional<BarcodeResult> result;
    if (image) result = ScannerReader().Decode(*image, &error);
    if (!error.empty()) Log::Warning("[Barcode] " + error);
    if (result)
        Log::Info("[Barcode] " + std::string(BarcodeFormatName(result->format)) + " " + result->text);
    else
        Log::Info("[Barcode] none");
}

const bool kBarcode = CommandTable::Add({
    "barcode", "barcode \"FILE\"", "read a one-dimensional barcode from a PNG or JPEG file",
    CommandTable::OneText,
    [](const CommandArgs& args, CommandContext&, std::string&) {
        const std::string& path = args[0];
        Texture2D picture(0, 0);
        std::string error = "no such file, or it cannot be read";
        std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(path);
        if (!bytes || !kDecodeImage(*bytes, picture, error)) {
            Log::Warning("[Barcode] Cannot read image \"" + path + "\": " + error);
            Log::Info("[Barcode] none");
            return true;
        }
        DecodeAndLog(picture);
        return true;
    }});

}  // namespace
}  // namespace engine
