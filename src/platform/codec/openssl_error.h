// The text of OpenSSL's most recent error, for failures at the libcrypto
// boundary. Clears the thread's error queue.
#pragma once

#include <string>

namespace clay::detail {

std::string takeOpenSslError();

}  // namespace clay::detail
