#include "editor/files/png_image.h"

#include <png.h>

#include <cstring>
#include <memory>

#include "editor/files/png_chunks.h"
#include "platform/cp437.h"

namespace vld {

namespace {

// No PNG this program takes has an ancillary chunk near this size (a text, a colour profile),
// nor this many of them; more is refused or dropped, not loaded.
constexpr png_alloc_size_t kLargestChunk = 1u << 20;
constexpr png_uint_32 kMostAncillaryChunks = 100;
// What is kept of a text: far more than a description or a sheet's layout take.
constexpr size_t kLongestText = 4096;

struct Output {
    std::vector<uint8_t> bytes;
};

void writeBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Output*>(png_get_io_ptr(png));
    out->bytes.insert(out->bytes.end(), data, data + length);
}

void flushNothing(png_structp) {}

struct Input {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

void readBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* in = static_cast<Input*>(png_get_io_ptr(png));
    if (in->bytes.size() - in->at < length) png_error(png, "cut short");
    std::memcpy(data, in->bytes.data() + in->at, length);
    in->at += length;
}

// libpng reports errors with longjmp: everything that must survive one lives behind a pointer
// set before the jump point, and the message is kept here.
struct Decoder {
    Input input;
    PngDecoding result;
    PngImage image;
    std::vector<png_bytep> rows;
    std::string message;
};

void keepMessage(png_structp png, png_const_charp message) {
    auto* decoder = static_cast<Decoder*>(png_get_error_ptr(png));
    decoder->message = message;
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void takeTexts(png_structp png, png_infop info, std::vector<PngText>& texts) {
    png_textp text = nullptr;
    int count = 0;
    png_get_text(png, info, &text, &count);
    for (int i = 0; i < count; ++i) {
        // tEXt and zTXt are Latin-1, an iTXt is UTF-8 already. No text this program reads
        // is long: of a longer one the start is kept, not a copy of all of it.
        std::string value =
            text[i].text ? std::string(text[i].text, ::strnlen(text[i].text, kLongestText)) : "";
        if (text[i].compression < PNG_ITXT_COMPRESSION_NONE) {
            std::string utf8;
            for (unsigned char ch : value) appendUtf8(utf8, ch);
            value = std::move(utf8);
        }
        texts.push_back({text[i].key ? text[i].key : "", value});
    }
}

// The text in Latin-1 for a tEXt chunk, which every reader shows; nothing when it has a character
// beyond Latin-1 and needs an iTXt.
std::optional<std::string> asLatin1(const std::string& utf8) {
    std::string latin1;
    for (size_t at = 0; at < utf8.size();) {
        char32_t point = nextUtf8(utf8, at);
        if (point > 0xFF) return std::nullopt;
        latin1.push_back(static_cast<char>(point));
    }
    return latin1;
}

// Everything the writer needs, made before libpng runs, so that its jump point has nothing to
// clobber.
struct EncodeJob {
    png_uint_32 width = 0, height = 0;
    std::array<png_color, 256> colours{};
    std::vector<std::string> values;
    std::vector<png_text> chunks;
    std::vector<png_byte> alphas;  // of the palette entries up to the transparent one
    std::vector<png_bytep> rows;
    Output out;
};

bool writeWithLibpng(EncodeJob& job) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &job.out, writeBytes, flushNothing);
    png_set_IHDR(png, info, job.width, job.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, job.colours.data(), 256);
    if (!job.alphas.empty())
        png_set_tRNS(png, info, job.alphas.data(), static_cast<int>(job.alphas.size()), nullptr);
    // Indexed icons compress smallest unfiltered (each filter tried adds bytes). Above level 3
    // zlib's slower matcher doubles the time for a tenth off a set's size, and a 64 x 64 image
    // needs no larger hash table than memory level 5 gives (clearing the default one for every
    // file cost more than compressing it).
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 3);
    png_set_compression_mem_level(png, 5);
    if (!job.chunks.empty())
        png_set_text(png, info, job.chunks.data(), static_cast<int>(job.chunks.size()));
    png_write_info(png, info);
    png_write_image(png, job.rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool decodeInto(Decoder& decoder, int maxWidth, int maxHeight) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoder, keepMessage, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    png_infop end = png_create_info_struct(png);
    if (!info || !end || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, &end);
        return false;
    }
    png_set_chunk_malloc_max(png, kLargestChunk);
    png_set_chunk_cache_max(png, kMostAncillaryChunks);
    png_set_read_fn(png, &decoder.input, readBytes);
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, &interlace, nullptr, nullptr);
    decoder.result.width = static_cast<int>(width);
    decoder.result.height = static_cast<int>(height);
    if (width > static_cast<png_uint_32>(maxWidth) ||
        height > static_cast<png_uint_32>(maxHeight)) {
        decoder.message = "too large";
        png_destroy_read_struct(&png, &info, &end);
        return false;
    }
    PngImage& image = decoder.image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.indexed = colourType == PNG_COLOR_TYPE_PALETTE;
    image.paletteAlpha.fill(255);
    if (image.indexed) {
        png_colorp palette = nullptr;
        int entries = 0;
        if (png_get_PLTE(png, info, &palette, &entries) == PNG_INFO_PLTE) {
            image.paletteSize = entries;
            for (int i = 0; i < entries && i < 256; ++i)
                image.palette[i] = {palette[i].red, palette[i].green, palette[i].blue};
        }
        png_bytep alpha = nullptr;
        int alphas = 0;
        if (png_get_tRNS(png, info, &alpha, &alphas, nullptr) == PNG_INFO_tRNS) {
            for (int i = 0; i < alphas && i < 256; ++i) image.paletteAlpha[i] = alpha[i];
        }
        if (depth < 8) png_set_packing(png);
    } else {
        png_set_expand(png);  // low-depth grey to 8 bits, a tRNS colour to alpha
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<uint8_t>& pixels = image.indexed ? image.indices : image.rgba;
    pixels.assign(rowBytes * height, 0);
    decoder.rows.resize(height);
    for (png_uint_32 row = 0; row < height; ++row) decoder.rows[row] = &pixels[row * rowBytes];
    png_read_image(png, decoder.rows.data());
    png_read_end(png, end);
    takeTexts(png, info, image.texts);
    takeTexts(png, end, image.texts);
    png_destroy_read_struct(&png, &info, &end);
    return true;
}

// What libpng's messages mean to a user.
std::string plainReason(const std::string& message) {
    if (message == "too large" || message == "cut short") return message;
    if (message.find("signature") != std::string::npos) return "not a PNG";
    if (message.find("CRC") != std::string::npos) return "a damaged chunk (checksum)";
    if (message.find("data check") != std::string::npos) return "damaged image data";
    return "damaged (" + message + ")";
}

}  // namespace

std::array<uint8_t, 4> PngImage::rgbaAt(int x, int y) const {
    size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    if (indexed) {
        uint8_t index = indices[at];
        const Rgb8& c = palette[index];
        return {c.red, c.green, c.blue, index < paletteSize ? paletteAlpha[index] : uint8_t{255}};
    }
    return {rgba[4 * at], rgba[4 * at + 1], rgba[4 * at + 2], rgba[4 * at + 3]};
}

std::optional<std::vector<uint8_t>> encodeIndexedPng(int width, int height,
                                                     std::span<const uint8_t> indices,
                                                     const Palette8& palette,
                                                     const std::vector<PngText>& texts,
                                                     std::optional<uint8_t> transparent) {
    if (width <= 0 || height <= 0 ||
        indices.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return std::nullopt;
    EncodeJob job;
    job.width = static_cast<png_uint_32>(width);
    job.height = static_cast<png_uint_32>(height);
    for (size_t i = 0; i < 256; ++i)
        job.colours[i] = {palette[i].red, palette[i].green, palette[i].blue};
    if (transparent) {
        job.alphas.assign(static_cast<size_t>(*transparent) + 1, 255);
        job.alphas.back() = 0;
    }
    job.chunks.resize(texts.size());
    job.values.resize(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        std::optional<std::string> latin1 = asLatin1(texts[i].text);
        job.values[i] = latin1.value_or(texts[i].text);
        job.chunks[i].compression = latin1 ? PNG_TEXT_COMPRESSION_NONE : PNG_ITXT_COMPRESSION_NONE;
        job.chunks[i].key = const_cast<char*>(texts[i].keyword.c_str());
        job.chunks[i].text = job.values[i].data();
        job.chunks[i].text_length = job.values[i].size();
    }
    job.rows.resize(static_cast<size_t>(height));
    for (size_t row = 0; row < job.rows.size(); ++row)
        job.rows[row] = const_cast<png_bytep>(indices.data() + row * static_cast<size_t>(width));
    if (!writeWithLibpng(job)) return std::nullopt;
    return std::move(job.out.bytes);
}

PngDecoding decodePng(std::span<const uint8_t> bytes, int maxWidth, int maxHeight) {
    auto decoder = std::make_unique<Decoder>();
    decoder->input.bytes = bytes;
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        decoder->result.error = "not a PNG";
        return decoder->result;
    }
    if (std::optional<std::string> fault = pngChunkFault(bytes)) {
        decoder->result.error = *fault;
        return decoder->result;
    }
    if (decodeInto(*decoder, maxWidth, maxHeight)) {
        decoder->result.image = std::move(decoder->image);
    } else {
        decoder->result.error = plainReason(decoder->message);
    }
    return std::move(decoder->result);  // the decoder is on the heap: no copy of the pixels
}

}  // namespace vld
