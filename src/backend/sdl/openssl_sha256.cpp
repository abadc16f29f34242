// SHA-256 with OpenSSL's libcrypto on the desktop.
#include <openssl/evp.h>

#include "backend/sha256.h"

namespace backend {

Sha256Digest Sha256(std::string_view bytes) {
    Sha256Digest digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

}  // namespace backend
