// A crafted compound file whose chains cost time: its FAT runs every sector on to the next, over
// twice the file, and its directory's streams all start past the end of the file and claim
// 4 GB each, so that following each chain to its declared size would visit every sector the
// FAT names, once per stream. Shared by the tests and the benchmark.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tessel::formatos::ole2::teste {

inline std::vector<std::uint8_t> correntes_longas(std::uint64_t tamanho) {
  constexpr std::uint32_t SS = 4096, POR_SETOR = SS / 4, ENTRADAS = SS / 128;
  const auto setores = static_cast<std::uint32_t>(tamanho / SS - 1);
  const std::uint32_t fats = 2 * setores / POR_SETOR + 1;  // at most 109 up to 50 MB
  const std::uint32_t diretorio = setores - fats;          // every sector after the FAT
  std::vector<std::uint8_t> b(static_cast<std::size_t>(SS) * (setores + 1), 0);
  auto le32 = [&](std::size_t pos, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[pos + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  const std::uint8_t assinatura[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::copy(std::begin(assinatura), std::end(assinatura), b.begin());
  b[24] = 0x3E, b[26] = 4, b[28] = 0xFE, b[29] = 0xFF, b[30] = 12, b[32] = 6;
  le32(44, fats);
  le32(48, fats);  // the directory starts after the FAT
  le32(56, 4096);
  le32(60, 0xFFFFFFFE);
  le32(68, 0xFFFFFFFE);
  for (std::uint32_t i = 0; i < 109; ++i) le32(76 + 4 * i, i < fats ? i : 0xFFFFFFFF);
  for (std::uint32_t e = 0; e < fats * POR_SETOR; ++e)
    le32(SS + 4 * static_cast<std::size_t>(e), e + 1);
  const std::uint32_t total = diretorio * ENTRADAS;
  for (std::uint32_t id = 0; id < total; ++id) {
    const std::size_t p =
        static_cast<std::size_t>(fats + 1) * SS + static_cast<std::size_t>(id) * 128;
    const std::string nome = id == 0 ? "Root Entry" : "S" + std::to_string(id);
    for (std::size_t k = 0; k < nome.size(); ++k) b[p + 2 * k] = static_cast<std::uint8_t>(nome[k]);
    b[p + 64] = static_cast<std::uint8_t>(2 * nome.size() + 2);
    b[p + 66] = id == 0 ? 5 : 2;
    le32(p + 68, 0xFFFFFFFF);
    le32(p + 72, id > 0 && id + 1 < total ? id + 1 : 0xFFFFFFFF);
    le32(p + 76, id == 0 ? 1 : 0xFFFFFFFF);
    le32(p + 116, id == 0 ? 0xFFFFFFFE : setores + 1);  // past the end
    le32(p + 120, id == 0 ? 0 : 0xFFFFF000);
  }
  return b;
}

}  // namespace tessel::formatos::ole2::teste
