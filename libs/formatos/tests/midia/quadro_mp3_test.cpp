/*
 * Checks the MP3 frame header reader on four-byte headers with known results, then the test that
 * accepts a frame by looking at those after it. The second part builds runs of frames with quadros
 * and moves the end limit, since the answer depends on where the data stops as well as on the
 * headers.
 */
#include "formatos/midia/quadro_mp3.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace tessel::formatos::midia {
namespace {

using Sequencia = std::vector<std::uint8_t>;

TEST(Mp3Quadro, CabecalhosValidosEInvalidos) {
  // Sizes are rounded down: 144 * 128000 / 44100 gives 417, and the padding bit in 0x92 makes it
  // 418. MPEG2 and MPEG2.5 layer 3 frames hold 576 samples and use 72 in place of 144, so 32
  // kbit/s at 22050 Hz gives 104. Layer 1 counts in 4-byte slots: 12 * 128000 / 44100 is 34, times
  // 4 is 136.
  const struct {
    Sequencia cab;
    std::uint64_t tamanho;
    std::uint32_t taxa;
    std::uint16_t amostras;
    std::uint8_t versao, camada;
    bool mono;
  } validos[] = {
      {{0xFF, 0xFB, 0x90, 0x64}, 417, 44100, 1152, MPEG1, 3, false},
      {{0xFF, 0xFB, 0x92, 0x64}, 418, 44100, 1152, MPEG1, 3, false},
      {{0xFF, 0xF3, 0x40, 0xC4}, 104, 22050, 576, MPEG2, 3, true},
      {{0xFF, 0xE3, 0x10, 0xC4}, 52, 11025, 576, MPEG25, 3, true},
      {{0xFF, 0xF3, 0x10, 0x44}, 26, 22050, 576, MPEG2, 3, false},
      {{0xFF, 0xF3, 0x14, 0x44}, 24, 24000, 576, MPEG2, 3, false},
      {{0xFF, 0xFD, 0x80, 0x00}, 417, 44100, 1152, MPEG1, 2, false},  // layer 2, 128 kbit/s
      {{0xFF, 0xFF, 0x40, 0x00}, 136, 44100, 384, MPEG1, 1, false},   // layer 1, 128 kbit/s
  };
  for (const auto& v : validos) {
    const auto q = cabecalho_quadro_mp3(v.cab, 0);
    // The casts print the bytes as numbers; a uint8_t would be written as a character.
    ASSERT_TRUE(q.has_value()) << int(v.cab[1]) << " " << int(v.cab[2]);
    EXPECT_EQ(q->tamanho, v.tamanho);
    EXPECT_EQ(q->taxa, v.taxa);
    EXPECT_EQ(q->amostras, v.amostras);
    EXPECT_EQ(q->versao, v.versao);
    EXPECT_EQ(q->camada, v.camada);
    EXPECT_EQ(q->mono, v.mono);
  }
  // Each entry spoils one thing in the valid header FF FB 90 64, so a failure points to a single
  // missing check.
  const Sequencia invalidos[] = {
      {0xFF, 0xFB, 0x00, 0x64},  // free format
      {0xFF, 0xFB, 0xF0, 0x64},  // bit rate 15
      {0xFF, 0xFB, 0x9C, 0x64},  // sample rate 3
      {0xFF, 0xEB, 0x90, 0x64},  // version 1 (reserved)
      {0xFF, 0xF9, 0x90, 0x64},  // layer 0
      {0xFE, 0xFB, 0x90, 0x64},  // no sync
      {0xFF, 0xFB, 0x90},        // three bytes
  };
  for (const auto& c : invalidos) EXPECT_FALSE(cabecalho_quadro_mp3(c, 0).has_value());
}

// Frames of `cab` one after the other; 417 bytes each for FF FB 90 64.
Sequencia quadros(std::initializer_list<Sequencia> cabs, std::uint64_t tamanho = 417) {
  Sequencia s;
  for (const auto& c : cabs) {
    s.insert(s.end(), c.begin(), c.end());
    // The header already fills 4 bytes of the frame. The 0x55 filler cannot be mistaken for a
    // sync, which starts with 0xFF.
    s.resize(s.size() + tamanho - 4, 0x55);
  }
  return s;
}

TEST(Mp3Quadro, ConfirmacaoPelosQuadrosSeguintes) {
  const Sequencia a = {0xFF, 0xFB, 0x90, 0x64};
  const Sequencia outra_taxa = {0xFF, 0xFB, 0x94, 0x64};  // 48000 Hz: 384 bytes
  {
    const auto s = quadros({a, a, a});
    EXPECT_TRUE(confirmar_quadro_mp3(s, 0, s.size()));
    EXPECT_TRUE(confirmar_quadro_mp3(s, 0, 417));    // ends exactly at the end
    EXPECT_TRUE(confirmar_quadro_mp3(s, 0, 834));    // one follower ending at the end
    // The third frame starts at 834 and would end at 1251, past the limit of 1000. A follower with
    // a good header but no room is therefore a refusal.
    EXPECT_FALSE(confirmar_quadro_mp3(s, 0, 1000));  // the third runs past the end
  }
  {
    Sequencia s = quadros({a});
    // These followers chain among themselves, so only their sample rate, different from the first
    // frame's, can cause the refusal.
    const auto resto = quadros({outra_taxa, outra_taxa}, 384);
    s.insert(s.end(), resto.begin(), resto.end());
    EXPECT_FALSE(confirmar_quadro_mp3(s, 0, s.size()));
    // The same bytes pass once the limit hides the followers, as the frame then ends exactly at
    // the end.
    EXPECT_TRUE(confirmar_quadro_mp3(s, 0, 417));
  }
}

}  // namespace
}  // namespace tessel::formatos::midia
