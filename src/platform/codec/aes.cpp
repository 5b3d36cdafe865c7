/*
 * Runs AES over a whole buffer in one pass. Both public functions go through run(), which picks
 * the cipher by key length, sets up an OpenSSL context, and joins the output of the update and
 * final calls. Padding is on for encryption and off for decryption.
 */
#include "platform/codec/aes.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <string>

#include "platform/codec/openssl_error.h"

namespace clay::aes {
namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

Result<const EVP_CIPHER*> cipherFor(ByteView key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_ecb();
        case 24:
            return EVP_aes_192_ecb();
        case 32:
            return EVP_aes_256_ecb();
        default:
            return Failure{"AES key of " + std::to_string(key.size()) +
                           " bytes (wants 16, 24 or 32)"};
    }
}

Result<Bytes> run(ByteView key, ByteView input, bool encrypting) {
    auto cipher = cipherFor(key);
    if (!cipher) return Failure{cipher.error()};
    // OpenSSL counts in int, and the output can be a block longer than the input, so the cap
    // leaves room for that block.
    if (input.size() > static_cast<size_t>(std::numeric_limits<int>::max()) - kBlockBytes) {
        return Failure{"AES input of " + std::to_string(input.size()) + " bytes is too large"};
    }
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return Failure{"AES: " + detail::takeOpenSslError()};
    // ECB takes no initialisation vector, hence the second nullptr. With padding off, the final
    // call neither checks nor strips padding bytes.
    if (EVP_CipherInit_ex(context.get(), *cipher, nullptr, key.data(), nullptr,
                          encrypting ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), encrypting ? 1 : 0) != 1) {
        return Failure{"AES: " + detail::takeOpenSslError()};
    }
    // Room for the padding block: 16 plain bytes encrypt to 32.
    Bytes output(input.size() + kBlockBytes);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        return Failure{"AES: " + detail::takeOpenSslError()};
    }
    int tail = 0;
    // When encrypting, this writes the last padded block right after what the update wrote.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &tail) != 1) {
        return Failure{"AES: " + detail::takeOpenSslError()};
    }
    output.resize(static_cast<size_t>(written) + static_cast<size_t>(tail));
    return output;
}

}  // namespace

Result<Bytes> encryptEcb(ByteView key, ByteView plain) {
    return run(key, plain, true);
}

Result<Bytes> decryptEcbKeepPadding(ByteView key, ByteView cipher) {
    // With padding off OpenSSL would reject a partial block only in the final call; testing here
    // gives a clearer message.
    if (cipher.size() % kBlockBytes != 0) {
        return Failure{"AES cipher text of " + std::to_string(cipher.size()) +
                       " bytes is not a whole number of blocks"};
    }
    return run(key, cipher, false);
}

}  // namespace clay::aes
