#pragma once

#include <string>
#include <string_view>

/// Gzip, the form in which saves travel to the cloud and in which files named
/// "*.gzip" lie on the device.
namespace Velmora::Compression
{

std::string Compress(std::string_view text);

/// Throws when the bytes are not whole gzip data, or would unpack to far more
/// than any save holds.
std::string Decompress(std::string_view bytes);

}
