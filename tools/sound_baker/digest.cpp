/*
 * Computes SHA-256 through OpenSSL's EVP interface. Add and AddFile feed one running context and
 * return the digest itself, so that calls chain; Hex finishes that context, so it must come last
 * and only once.
 */
#include "sound_baker/digest.h"

#include <openssl/evp.h>

#include <fstream>

#include "sound_baker/signal.h"

namespace sound_baker {

struct Digest::State {
  EVP_MD_CTX* context;
};

Digest::Digest() : state_(new State{EVP_MD_CTX_new()}) {
  // A constructor that throws never has its destructor run, so both allocations are released here;
  // EVP_MD_CTX_free accepts null.
  if (!state_->context || EVP_DigestInit_ex(state_->context, EVP_sha256(), nullptr) != 1) {
    EVP_MD_CTX_free(state_->context);
    delete state_;
    throw BakeError("SHA-256 is not available");
  }
}

Digest::~Digest() {
  EVP_MD_CTX_free(state_->context);
  delete state_;
}

Digest& Digest::Add(std::string_view bytes) {
  EVP_DigestUpdate(state_->context, bytes.data(), bytes.size());
  return *this;
}

Digest& Digest::AddFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file.string() + " cannot be read");
  std::string chunk(1 << 20, '\0');
  // The last read usually falls short and fails, yet gcount still reports its bytes; without that
  // second test the tail of the file would be dropped.
  while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
    Add(std::string_view(chunk.data(), static_cast<std::size_t>(in.gcount())));
  }
  return *this;
}

std::string Digest::Hex() {
  unsigned char bytes[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(state_->context, bytes, &length);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: the byte 0xA7 gives "a7", and the 32 bytes of the digest give 64
    // characters.
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 15];
  }
  return hex;
}

std::string Sha256Hex(std::string_view bytes) {
  return Digest().Add(bytes).Hex();
}

std::string Sha256HexOfFile(const std::filesystem::path& file) {
  return Digest().AddFile(file).Hex();
}

}  // namespace sound_baker
