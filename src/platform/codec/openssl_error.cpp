/*
 * Turns an OpenSSL error code into text, with a fixed message when the thread's queue holds none.
 */
#include "platform/codec/openssl_error.h"

#include <openssl/err.h>

namespace clay::detail {

std::string takeOpenSslError() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "unknown OpenSSL error";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

}  // namespace clay::detail
