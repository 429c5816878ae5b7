/*
 * Judges whether a sector reads as part of an allocation table and uses that test to refill the
 * unknown blocks of a FAT. procurar_fat scans the file once and sorts plausible sectors into two
 * kinds: those that mark themselves, accepted at once as candidates, and those that only vote for
 * a block by their chains. The second kind waits until the scan ends, because it counts only when
 * a known or self-marking block names its sector as FATSECT. The best candidate per block is then
 * written into `blocos`.
 */
#include "formatos/ole2/fat.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "formatos/ole2/correntes.hpp"

namespace tessel::formatos::ole2 {
namespace {

constexpr std::uint32_t MAX_POR_SETOR = 4096 / 4;

struct Candidato {
  std::uint64_t pos = 0;
  bool marca_a_si = false;
  std::uint64_t votos = 0;
};

// A sector that marks itself beats any number of votes. Equal candidates compare false, so the one
// found first stays.
bool melhor_que(const Candidato& a, const Candidato& b) {
  if (a.marca_a_si != b.marca_a_si) return a.marca_a_si;
  return a.votos > b.votos;
}

}  // namespace

bool tabela_plausivel(Bytes dados, std::uint64_t pos, std::uint32_t ss, std::uint64_t limite,
                      bool vazia_serve) {
  // The numbers go into a fixed array of 1024, so a sector above 4096 bytes is refused before it
  // could overflow.
  if (!cabe(pos, ss, dados.size()) || ss / 4 > MAX_POR_SETOR) return false;
  std::array<std::uint32_t, MAX_POR_SETOR> numeros;
  std::size_t n = 0;
  bool algum = false;
  for (std::uint64_t k = 0; k < ss / 4; ++k) {
    const std::uint32_t v = ler_le32(dados, pos + 4 * k).value();
    if (v >= DIFSECT) {
      algum = algum || v != FREESECT;
      continue;
    }
    if (v >= limite) return false;
    numeros[n++] = v;
    algum = true;
  }
  if (!algum) return vazia_serve;
  // Sorting brings equal numbers together, so one look at neighbours finds a repeat.
  std::sort(numeros.begin(), numeros.begin() + static_cast<std::ptrdiff_t>(n));
  return std::adjacent_find(numeros.begin(), numeros.begin() + static_cast<std::ptrdiff_t>(n)) ==
         numeros.begin() + static_cast<std::ptrdiff_t>(n);
}

std::uint64_t procurar_fat(Bytes dados, std::uint32_t ss,
                           std::vector<std::optional<std::uint64_t>>& blocos) {
  const std::uint64_t por = ss / 4;
  const std::uint64_t setores = setores_no_arquivo(dados.size(), ss);
  // Rounded up: 300 sectors at 128 entries per block need 3 blocks.
  const std::uint64_t precisos = (setores + por - 1) / por;
  const std::uint64_t alcance = std::max<std::uint64_t>(blocos.size(), precisos);
  std::unordered_map<std::uint64_t, Candidato> melhores;  // by block
  std::unordered_map<std::uint64_t, bool> usados;         // positions already used as blocks
  for (const auto& b : blocos)
    if (b) usados[*b] = true;
  auto falta = [&](std::uint64_t j) { return j < alcance && (j >= blocos.size() || !blocos[j]); };
  bool algum_falta = false;
  for (std::uint64_t j = 0; j < alcance && !algum_falta; ++j) algum_falta = falta(j);
  if (!algum_falta) return 0;

  // First the sectors that mark themselves; then those whose chains name their block, taken
  // only where a block already found marks them as FAT sectors (a mini FAT or other data may
  // read like a table too, and its chains run from sector to sector as well).
  struct Votado {
    std::uint64_t setor, bloco;
    Candidato c;
  };
  std::vector<Votado> votados;
  std::unordered_map<std::uint64_t, std::uint64_t> votos;
  for (std::uint64_t s = 0; s < setores; ++s) {
    const std::uint64_t pos = (s + 1) * ss;
    if (usados.contains(pos) || !tabela_plausivel(dados, pos, ss, setores + por)) continue;
    // Sector 130 at 128 entries per block is entry 2 of block 1, so that entry must hold FATSECT.
    if (ler_le32(dados, pos + 4 * (s % por)) == FATSECT) {
      if (!falta(s / por)) continue;
      const Candidato c{pos, true, 0};
      auto [it, novo] = melhores.try_emplace(s / por, c);
      if (!novo && melhor_que(c, it->second)) it->second = c;
      continue;
    }
    // Chains mostly run from a sector to the next: entry k of block j then holds
    // j * por + k + 1, and the entries vote for their block.
    votos.clear();
    std::uint64_t em_uso = 0;
    for (std::uint64_t k = 0; k < por; ++k) {
      const std::uint32_t v = ler_le32(dados, pos + 4 * k).value();
      if (v >= DIFSECT) continue;
      ++em_uso;
      // With 128 entries per block, entry 5 holding 262 votes for block 2, as 262 - 5 - 1 = 256 is
      // 2 * 128.
      if (v >= k + 1 && (v - k - 1) % por == 0) ++votos[(v - k - 1) / por];
    }
    const auto mais =
        std::max_element(votos.begin(), votos.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    // At least two votes and more than half of the entries in use: with 10 in use, 6 are needed.
    if (mais == votos.end() || mais->second < 2 || 2 * mais->second <= em_uso) continue;
    if (falta(mais->first))
      votados.push_back({s, mais->first, Candidato{pos, false, mais->second}});
  }
  if (!votados.empty()) {
    std::unordered_map<std::uint64_t, bool> marcados;  // sectors a found block marks FATSECT
    auto marcar = [&](std::uint64_t bloco, std::uint64_t pos) {
      for (std::uint64_t k = 0; k < por; ++k)
        if (ler_le32(dados, pos + 4 * k) == FATSECT) marcados[bloco * por + k] = true;
    };
    for (std::uint64_t j = 0; j < blocos.size(); ++j)
      if (blocos[j] && j * por < setores) marcar(j, *blocos[j]);
    // Only blocks known before or marking themselves give marks; voted candidates join `melhores`
    // afterwards, so they cannot vouch for each other.
    for (const auto& [bloco, c] : melhores) marcar(bloco, c.pos);
    for (const Votado& v : votados) {
      if (!marcados.contains(v.setor)) continue;
      auto [it, novo] = melhores.try_emplace(v.bloco, v.c);
      if (!novo && melhor_que(v.c, it->second)) it->second = v.c;
    }
  }
  for (const auto& [bloco, c] : melhores) {
    // Growing the list leaves blocks between unknown when nothing was found for them.
    if (blocos.size() <= bloco) blocos.resize(static_cast<std::size_t>(bloco + 1));
    blocos[static_cast<std::size_t>(bloco)] = c.pos;
  }
  return melhores.size();
}

void marcados_como_fat(const TabelaSetores& fat, std::uint64_t limite,
                       std::unordered_set<std::uint32_t>& estruturais) {
  for (std::uint64_t i = 0; i < std::min(fat.tamanho(), limite); ++i) {
    const std::uint32_t v = fat[i];
    if (v == FATSECT || v == DIFSECT) estruturais.insert(static_cast<std::uint32_t>(i));
  }
}

}  // namespace tessel::formatos::ole2
