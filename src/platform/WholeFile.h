// Writing a file so that it is either whole or not there: the bytes go to a
// temporary file beside it, every write, the flush and the close are checked,
// and only then is it renamed over PATH. On failure the temporary file is
// removed and PATH keeps what it held.
#pragma once
#include <cstddef>
#include <string>

bool WriteWholeFile(const std::string& path, const void* data, size_t size, std::string* error = nullptr);
