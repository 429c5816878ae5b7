/*
 * Turns the 128-byte records of a compound file's directory into entries, taken from a given list
 * of sectors or from the best run found by scanning the file. An entry's index in the list is its
 * id, and the links between entries are such ids. One walk over those links tells which ids the
 * tree names but the list lacks; completar_diretorio fills them from spare sectors and repeats the
 * walk, and entradas_perdidas lists what is still lacking. Paths are built from the same links,
 * tree paths first and then orphans, and tornar_caminhos_unicos works on that result.
 */
#include "formatos/ole2/diretorio.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "formatos/ole2/correntes.hpp"
#include "formatos/ole2/texto.hpp"

namespace tessel::formatos::ole2 {
namespace {

constexpr std::uint8_t TIPO_ARMAZEM = 1;
constexpr std::uint8_t TIPO_FLUXO = 2;
constexpr std::uint8_t TIPO_RAIZ = 5;
// A candidate found by the search stops after this many entries.
constexpr std::uint64_t MAX_ENTRADAS_CANDIDATO = 100'000;
// The units of a name at most, its terminating zero left out.
constexpr std::size_t MAX_UNIDADES = 31;
constexpr std::uint8_t TIPO_MAXIMO = 5;

// A byte that cannot be read counts as type 0, so a record past the end looks like an empty slot.
std::uint8_t tipo_em(Bytes dados, std::uint64_t pos) { return ler_u8(dados, pos + 66).value_or(0); }

std::string juntar(const std::vector<std::string>& caminho) {
  std::string texto;
  for (std::size_t i = 0; i < caminho.size(); ++i) {
    if (i > 0) texto += '/';
    texto += caminho[i];
  }
  return texto;
}

}  // namespace

EntradaDiretorio ler_entrada(Bytes dados, std::uint64_t pos) {
  EntradaDiretorio e;
  const std::uint16_t comprimento = ler_le16(dados, pos + 64).value_or(0);
  auto unidade = [&](std::size_t i) { return ler_le16(dados, pos + 2 * i).value_or(0); };
  // The length counts bytes and includes the terminating zero: "Root Entry" has 10 units, so its
  // length is 22 and unit 10 must be zero.
  const bool plausivel = comprimento % 2 == 0 && comprimento >= 2 && comprimento <= 64 &&
                         unidade(comprimento / 2 - 1) == 0;
  std::vector<std::uint16_t> nome;
  if (plausivel) {
    for (std::size_t i = 0; i + 1 < comprimento / 2u; ++i) {
      if (unidade(i) != 0) nome.push_back(unidade(i));
    }
    // For length 22 the loop keeps ten units, and 10 + 1 equals 11, so the name is whole. One zero
    // dropped inside it gives 9 + 1 and sets the flag.
    e.nome_consertado = nome.size() + 1 != comprimento / 2u;
  } else {
    for (std::size_t i = 0; i < MAX_UNIDADES && unidade(i) != 0; ++i) nome.push_back(unidade(i));
    e.nome_consertado = !nome.empty();
  }
  e.nome = utf16_para_utf8(nome);
  e.tipo = tipo_em(dados, pos);
  e.esquerda = ler_le32(dados, pos + 68).value_or(FREESECT);
  e.direita = ler_le32(dados, pos + 72).value_or(FREESECT);
  e.filho = ler_le32(dados, pos + 76).value_or(FREESECT);
  if (auto clsid = trecho_em(dados, pos + 80, 16))
    std::copy(clsid->begin(), clsid->end(), e.clsid.begin());
  e.inicio = ler_le32(dados, pos + 116).value_or(ENDOFCHAIN);
  e.tamanho = ler_le32(dados, pos + 120).value_or(0);
  return e;
}

std::vector<EntradaDiretorio> ler_diretorio_pela_corrente(
    Bytes dados, std::uint32_t ss, const std::vector<std::uint32_t>& setores) {
  std::vector<EntradaDiretorio> entradas;
  for (const std::uint32_t s : setores) {
    // The header takes the place of one sector, so sector 2 of 512 bytes starts at 1536. Widening
    // first keeps a large sector number from wrapping round in 32 bits.
    const std::uint64_t inicio = (static_cast<std::uint64_t>(s) + 1) * ss;
    // Passing over the sector instead would shift the entries of later ones to wrong ids.
    if (inicio >= dados.size()) break;
    const std::uint64_t disponivel = std::min<std::uint64_t>(ss, dados.size() - inicio);
    for (std::uint64_t k = 0; k < disponivel / TAMANHO_ENTRADA; ++k)
      entradas.push_back(ler_entrada(dados, inicio + k * TAMANHO_ENTRADA));
  }
  return entradas;
}

bool diretorio_aceito(const std::vector<EntradaDiretorio>& entradas) {
  if (entradas.empty() || entradas[0].tipo != TIPO_RAIZ) return false;
  return std::count_if(entradas.begin(), entradas.end(),
                       [](const EntradaDiretorio& e) { return e.tipo != 0; }) >= 2;
}

std::optional<std::vector<EntradaDiretorio>> procurar_diretorio(
    Bytes dados, std::uint32_t ss, std::vector<std::uint64_t>* setores) {
  static constexpr std::uint8_t AGULHA[] = {'R', 0, 'o', 0, 'o', 0, 't', 0, ' ', 0,
                                            'E', 0, 'n', 0, 't', 0, 'r', 0, 'y', 0};
  // Whole sectors after the header: 2048 bytes with sectors of 512 give 3. The comparison keeps
  // the unsigned subtraction from wrapping on a file shorter than a sector.
  const std::uint64_t inteiros = (dados.size() > ss ? dados.size() - ss : 0) / ss;
  const std::uint64_t por_setor = ss / TAMANHO_ENTRADA;
  std::optional<std::uint64_t> melhor_inicio;
  std::uint64_t melhor_entradas = 0;  // entries the best candidate keeps
  std::uint64_t melhor_ocupadas = 0;
  for (std::uint64_t i = 0; i < inteiros;) {
    const std::uint64_t pos = (i + 1) * ss;
    if (!comeca_com(dados, pos, AGULHA) || tipo_em(dados, pos) != TIPO_RAIZ) {
      ++i;
      continue;
    }
    // Counts only: the entries of the best candidate are parsed once at the end.
    std::uint64_t entradas = 0, ocupadas = 0, j = i;
    bool fim = false;
    for (; !fim; ++j) {
      const std::uint64_t inicio = (j + 1) * ss;
      if (inicio >= dados.size()) break;
      const std::uint64_t n = std::min<std::uint64_t>(ss, dados.size() - inicio) / TAMANHO_ENTRADA;
      for (std::uint64_t k = 0; k < n; ++k) {
        const std::uint8_t tipo = tipo_em(dados, inicio + k * TAMANHO_ENTRADA);
        // A type above 5 ends the run in mid-sector, and the entries before it still count. With 4
        // entries per sector, a bad one at slot 2 of the second sector leaves 6.
        if (tipo > TIPO_RAIZ) {
          fim = true;
          break;
        }
        ++entradas;
        if (tipo != 0) ++ocupadas;
      }
      if (n < por_setor || entradas > MAX_ENTRADAS_CANDIDATO) fim = true;
    }
    if (ocupadas >= 2 && ocupadas > melhor_ocupadas) {
      melhor_inicio = i;
      melhor_entradas = entradas;
      melhor_ocupadas = ocupadas;
    }
    // A candidate that starts inside this one reads a tail of the same sectors: it holds no
    // more entries and, coming later, would lose a tie. Going on past them keeps the search
    // linear in the file's size.
    i = std::max(i + 1, j);
  }
  if (!melhor_inicio) return std::nullopt;
  std::vector<EntradaDiretorio> entradas;
  for (std::uint64_t k = 0; k < melhor_entradas; ++k) {
    // Entry 6 at 4 per sector lies in the run's second sector, slot 2; the sector is reported
    // once, at its slot 0.
    const std::uint64_t setor = *melhor_inicio + k / por_setor;
    if (setores && k % por_setor == 0) setores->push_back(setor);
    entradas.push_back(ler_entrada(dados, (setor + 1) * ss + (k % por_setor) * TAMANHO_ENTRADA));
  }
  return entradas;
}

// A zeroed sector passes, as type 0 and flag 0 are both allowed; completar_diretorio turns it down
// later because its named slots hold no name.
bool setor_de_diretorio(Bytes dados, std::uint64_t pos, std::uint32_t ss) {
  if (!cabe(pos, ss, dados.size())) return false;
  for (std::uint64_t k = 0; k < ss / TAMANHO_ENTRADA; ++k) {
    const std::uint64_t p = pos + k * TAMANHO_ENTRADA;
    if (tipo_em(dados, p) > TIPO_MAXIMO || ler_u8(dados, p + 67).value_or(0) > 1) return false;
  }
  return true;
}

namespace {

// The ids the tree reaches from the root's child, each once, in the order of the walk.
std::vector<std::uint32_t> ids_da_arvore(const std::vector<EntradaDiretorio>& entradas) {
  std::vector<std::uint32_t> ids;
  if (entradas.empty()) return ids;
  // Id 0 starts as seen, so a link back to the root is ignored; the set also ends loops among
  // damaged links.
  std::unordered_set<std::uint32_t> vistos{0};
  std::vector<std::uint32_t> pilha{entradas[0].filho};
  while (!pilha.empty()) {
    const std::uint32_t id = pilha.back();
    pilha.pop_back();
    // A tree cannot name more entries than a directory of the whole file could hold.
    if (id >= DIFSECT || !vistos.insert(id).second) continue;
    // Recorded before the entry is looked up: ids the list lacks are what the callers search for,
    // though they have no links to follow.
    ids.push_back(id);
    if (id >= entradas.size() || entradas[id].tipo == 0) continue;
    const EntradaDiretorio& e = entradas[id];
    pilha.push_back(e.esquerda);
    pilha.push_back(e.direita);
    if (e.tipo == TIPO_ARMAZEM) pilha.push_back(e.filho);
  }
  return ids;
}

bool nomeada(const EntradaDiretorio& e) {
  return (e.tipo == TIPO_ARMAZEM || e.tipo == TIPO_FLUXO) && !e.nome.empty();
}

}  // namespace

// Each round fills the lowest lacking directory sector and walks the tree again, since the new
// entries may name further ids. A sector taken goes into `tomados` and a failure into
// `sem_achado`, so no round repeats an earlier one. Rounds that find nothing count towards the
// limit as well.
void completar_diretorio(Bytes dados, std::uint32_t ss, std::vector<EntradaDiretorio>& entradas,
                         std::vector<std::uint64_t>& usados) {
  const std::uint64_t por_setor = ss / TAMANHO_ENTRADA;
  // An id at or past this could not be held even if every sector were directory: 100 sectors of 4
  // entries give 400, so id 400 is dropped.
  const std::uint64_t maximo = setores_no_arquivo(dados.size(), ss) * por_setor;
  std::optional<std::vector<std::uint64_t>> reserva;  // sectors that read as entries, found once
  std::unordered_set<std::uint64_t> tomados(usados.begin(), usados.end());
  std::unordered_set<std::uint64_t> sem_achado;  // directory sectors no sector of the file fills
  for (std::size_t rodada = 0; rodada < MAX_SETORES_COMPLETADOS; ++rodada) {
    // Ids past the list, and ids the list holds empty (a sector of its chain zeroed or lost).
    std::vector<std::uint32_t> faltam;
    for (const std::uint32_t id : ids_da_arvore(entradas)) {
      if (id < maximo && (id >= entradas.size() || entradas[id].tipo == 0) &&
          !sem_achado.contains(id / por_setor))
        faltam.push_back(id);
    }
    if (faltam.empty()) return;
    const std::uint64_t k = *std::min_element(faltam.begin(), faltam.end()) / por_setor;
    // The scan of the whole file runs only once something is lacking; sectors taken in later
    // rounds stay in the list and are refused by `serve`.
    if (!reserva) {
      reserva.emplace();
      for (std::uint64_t s = 0; s < setores_no_arquivo(dados.size(), ss); ++s)
        if (!tomados.contains(s) && setor_de_diretorio(dados, (s + 1) * ss, ss))
          reserva->push_back(s);
    }
    // The slots of directory sector k the tree names: a few at most, checked per candidate.
    std::vector<std::uint32_t> deste;
    for (const std::uint32_t id : faltam)
      if (id / por_setor == k) deste.push_back(id);
    auto serve = [&](std::uint64_t s) {
      if (tomados.contains(s)) return false;
      for (const std::uint32_t id : deste) {
        if (!nomeada(ler_entrada(dados, (s + 1) * ss + (id % por_setor) * TAMANHO_ENTRADA)))
          return false;
      }
      return true;
    };
    const auto achado = std::find_if(reserva->begin(), reserva->end(), serve);
    if (achado == reserva->end()) {
      sem_achado.insert(k);
      continue;
    }
    tomados.insert(*achado);
    usados.push_back(*achado);
    if (entradas.size() < (k + 1) * por_setor)
      entradas.resize(static_cast<std::size_t>((k + 1) * por_setor));
    for (std::uint64_t j = 0; j < por_setor; ++j) {
      entradas[static_cast<std::size_t>(k * por_setor + j)] =
          ler_entrada(dados, (*achado + 1) * ss + j * TAMANHO_ENTRADA);
    }
  }
}

std::vector<std::uint32_t> entradas_perdidas(const std::vector<EntradaDiretorio>& entradas) {
  std::vector<std::uint32_t> perdidas;
  for (const std::uint32_t id : ids_da_arvore(entradas))
    if (id >= entradas.size() || entradas[id].tipo == 0) perdidas.push_back(id);
  std::sort(perdidas.begin(), perdidas.end());
  return perdidas;
}

std::vector<std::optional<std::vector<std::string>>> caminhos_da_arvore(
    const std::vector<EntradaDiretorio>& entradas, std::uint64_t& orfas) {
  std::vector<std::optional<std::vector<std::string>>> caminhos(entradas.size());
  std::vector<bool> visitado(entradas.size(), false);
  if (!entradas.empty()) visitado[0] = true;  // the root gets no path
  std::vector<std::pair<std::uint32_t, std::vector<std::string>>> pilha;
  if (!entradas.empty()) pilha.emplace_back(entradas[0].filho, std::vector<std::string>{});
  while (!pilha.empty()) {
    auto [id, caminho] = std::move(pilha.back());
    pilha.pop_back();
    if (id >= entradas.size() || visitado[id]) continue;  // FREESECT is past any list
    visitado[id] = true;
    const EntradaDiretorio& e = entradas[id];
    std::vector<std::string> proprio = caminho;
    proprio.push_back(e.nome);
    // Siblings share the parent's path, and only a storage hands its own down: storage A with
    // child B, whose left is C, gives A, A/B and A/C.
    pilha.emplace_back(e.esquerda, caminho);
    pilha.emplace_back(e.direita, caminho);
    if (e.tipo == TIPO_ARMAZEM) pilha.emplace_back(e.filho, proprio);
    caminhos[id] = std::move(proprio);
  }
  orfas = 0;
  // What the walk did not reach gets its bare name, without following links: an orphan storage X
  // with child Y gives X and Y side by side, counted as two.
  for (std::size_t id = 1; id < entradas.size(); ++id) {
    const EntradaDiretorio& e = entradas[id];
    if (caminhos[id] || e.nome.empty() || (e.tipo != TIPO_ARMAZEM && e.tipo != TIPO_FLUXO))
      continue;
    caminhos[id] = std::vector<std::string>{e.nome};
    ++orfas;
  }
  return caminhos;
}

void tornar_caminhos_unicos(std::vector<std::optional<std::vector<std::string>>>& caminhos) {
  std::unordered_set<std::string> tomados;
  // For each joined text, how many "_" are known to be taken: the next entry of the same text
  // starts there instead of trying every shorter suffix again.
  std::unordered_map<std::string, std::size_t> sublinhados;
  for (auto& caminho : caminhos) {
    if (!caminho) continue;
    const std::string base = juntar(*caminho);
    // Three entries A become A, A_ and A__: the second finds A taken and stores 1, the third
    // starts from 1. Being a reference, `k` keeps the new count in the map.
    std::size_t& k = sublinhados[base];
    while (tomados.contains(base + std::string(k, '_'))) ++k;
    caminho->back() += std::string(k, '_');
    tomados.insert(base + std::string(k, '_'));
  }
}

}  // namespace tessel::formatos::ole2
