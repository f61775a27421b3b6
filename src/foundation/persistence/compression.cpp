/*
 * Packs and unpacks gzip with zlib. Both directions prepare a stream and hand it to one loop,
 * together with the zlib step to repeat and the function that ends the stream. From then on the
 * loop owns the clean-up, and its callers release nothing.
 */
#include "foundation/persistence/compression.h"

#include <memory>
#include <stdexcept>
#define ZLIB_CONST
#include <zlib.h>

namespace Velmora::Compression
{
namespace
{

// Adding 16 tells zlib to use the gzip header and trailer instead of its own.
constexpr int GzipWindowBits = 16 + MAX_WBITS;
constexpr int MemoryLevel = 8;
constexpr std::size_t MaxOutputBytes = 64 << 20;

/// Feeds all of `input` through a prepared stream, and ends the stream whatever
/// happens.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                 int (*end)(z_streamp))
{
    // Held before the first append or throw, so that zlib's buffers are freed on each way out.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> ending(&stream, end);
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    for (int status = Z_OK; status != Z_STREAM_END;)
    {
        char block[16384];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        status = step(&stream, flush);
        // When the input stops too soon, zlib can make no progress and reports Z_BUF_ERROR, so the
        // loop ends here and does not spin.
        if (status != Z_OK && status != Z_STREAM_END)
            throw std::runtime_error(std::string("Damaged gzip data: ") +
                                     (stream.msg ? stream.msg : "it ends too early"));
        output.append(block, sizeof block - stream.avail_out);
        // Checked after each block, so at most one block of 16384 bytes goes past the limit.
        if (output.size() > MaxOutputBytes)
            throw std::runtime_error("Gzip data is too large.");
    }
    return output;
}

}

std::string Compress(std::string_view text)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    return Pump(stream, text, deflate, Z_FINISH, deflateEnd);
}

std::string Decompress(std::string_view bytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    return Pump(stream, bytes, inflate, Z_NO_FLUSH, inflateEnd);
}

}
