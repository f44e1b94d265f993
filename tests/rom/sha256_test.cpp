// SHA-256 against the published test vectors, and across block boundaries:
// the message's padding takes a second block from 56 bytes on.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <string>

#include "rom/sha256.h"

namespace {

std::string digest_of(const std::string& message, std::size_t piece)
{
    Sha256 sha;
    sha256_start(sha);
    // An empty message never enters the loop, so its digest comes from sha256_start and
    // sha256_text alone.
    for (std::size_t at = 0; at < message.size(); at += piece) {
        // The last piece is whatever remains: 1,000,000 bytes in pieces of 4096 are 244 full ones
        // and one of 576.
        const std::size_t size = message.size() - at < piece ? message.size() - at : piece;
        sha256_take(sha, reinterpret_cast<const std::uint8_t*>(message.data()) + at, size);
    }
    char text[SHA256_TEXT_SIZE];
    sha256_text(sha, text);
    // The length is given, so nothing here relies on a zero byte after the digits.
    return std::string(text, SHA256_TEXT_SIZE);
}

}  // namespace

TEST(Sha256, ThePublishedVectorsComeOutWhateverPiecesTheMessageArrivesIn)
{
    struct Case {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    };
    for (const Case& c : cases) {
        // Single bytes stop at every fill level of the 64-byte block, pieces of 63 straddle its
        // boundary at changing places, and 4096 bytes bring 64 whole blocks in one call.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{63}, std::size_t{4096}}) {
            EXPECT_EQ(digest_of(c.message, piece), c.digest) << c.message.size() << " bytes in pieces of " << piece;
        }
    }
}
