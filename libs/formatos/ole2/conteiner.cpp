#include "formatos/ole2/conteiner.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "formatos/nomes.hpp"
#include "formatos/ole2/achados.hpp"
#include "formatos/ole2/correntes.hpp"
#include "formatos/ole2/diretorio.hpp"
#include "formatos/ole2/texto.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using nucleo::traduzir;

constexpr std::uint8_t ASSINATURA[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::uint64_t TAMANHO_MINIMO = 512;
constexpr std::uint32_t ENTRADAS_DIFAT_CABECALHO = 109;
constexpr std::uint32_t MAX_SETORES_DIFAT = 100'000;
constexpr std::uint64_t LIMITE_CORRENTE = 1'000'000;
constexpr std::uint32_t TAMANHO_MINISETOR = 64;
constexpr std::uint32_t CORTE_PADRAO = 4096;

struct Cabecalho {
  std::uint32_t ss = 512;
  int versao = 3;
  std::uint32_t corte_mini = CORTE_PADRAO;
};

void problema(Diagnostico& diag, Diario& diario, std::string texto) {
  anotar_problema(diag, diario, std::move(texto));
}

bool em_uso(std::uint32_t v) { return v < DIFSECT || v == ENDOFCHAIN; }

std::uint64_t posicao_setor(std::uint32_t s, std::uint32_t ss) {
  return (static_cast<std::uint64_t>(s) + 1) * ss;
}

Cabecalho ler_cabecalho(Bytes dados, Diagnostico& diag, Diario& diario) {
  Cabecalho c;
  if (!comeca_com(dados, 0, ASSINATURA)) problema(diag, diario, traduzir("ole2-assinatura"));
  const std::uint16_t deslocamento = ler_le16(dados, 30).value_or(0);
  if (deslocamento == 12) {
    c.ss = 4096;
    c.versao = 4;
  } else if (deslocamento != 9) {
    problema(diag, diario, traduzir("ole2-setor-invalido", {{"valor", deslocamento}}));
  }
  const std::uint32_t corte = ler_le32(dados, 56).value_or(0);
  c.corte_mini = corte == 0 ? CORTE_PADRAO : corte;
  return c;
}

// The stream's own records, where its kind has records to follow.
ConferirRegistros conferidor(const std::vector<std::string>& caminho) {
  if (caminho.size() != 1) return nullptr;
  if (mesmo_nome_ascii(caminho[0], "Workbook") || mesmo_nome_ascii(caminho[0], "Book"))
    return alcance_biff;
  if (mesmo_nome_ascii(caminho[0], "PowerPoint Document")) return alcance_powerpoint;
  return nullptr;
}

// The FAT sector numbers: the header's 109, then the DIFAT chain's. Each DIFAT sector is read
// once, so the list never outgrows the file.
std::vector<std::uint32_t> listar_setores_fat(Bytes dados, std::uint32_t ss) {
  std::vector<std::uint32_t> lista;
  for (std::uint32_t i = 0; i < ENTRADAS_DIFAT_CABECALHO; ++i) {
    const std::uint32_t v = ler_le32(dados, 76 + 4 * i).value_or(FREESECT);
    if (v < DIFSECT) lista.push_back(v);
  }
  std::uint32_t d = ler_le32(dados, 68).value_or(ENDOFCHAIN);
  const std::uint32_t passos = std::min(ler_le32(dados, 72).value_or(0), MAX_SETORES_DIFAT);
  std::unordered_set<std::uint32_t> visitados;
  for (std::uint32_t passo = 0; passo < passos; ++passo) {
    if (d >= DIFSECT || !visitados.insert(d).second) break;
    const std::uint64_t inicio = posicao_setor(d, ss);
    if (inicio >= dados.size()) break;
    for (std::uint32_t k = 0; k + 1 < ss / 4; ++k) {
      const std::uint32_t v = ler_le32(dados, inicio + 4ull * k).value_or(FREESECT);
      if (v < DIFSECT) lista.push_back(v);
    }
    const bool inteiro = inicio + ss <= dados.size();
    d = inteiro ? ler_le32(dados, inicio + ss - 4).value_or(FREESECT) : FREESECT;
  }
  return lista;
}

// In-use entries at index `k` or later, block by block: a sector listed many times is counted
// from the file once.
std::uint64_t contar_em_uso_alem(Bytes dados, std::uint32_t ss,
                                 const std::vector<std::optional<std::uint64_t>>& blocos,
                                 std::uint64_t k) {
  const std::uint64_t por_bloco = ss / 4;
  std::unordered_map<std::uint64_t, std::uint64_t> por_setor;
  auto contar = [&](std::uint64_t inicio, std::uint64_t desde) {
    std::uint64_t n = 0;
    for (std::uint64_t e = desde; e < por_bloco; ++e)
      if (em_uso(ler_le32(dados, inicio + 4 * e).value_or(FREESECT))) ++n;
    return n;
  };
  std::uint64_t total = 0;
  for (std::uint64_t b = 0; b < blocos.size(); ++b) {
    if (!blocos[b]) continue;
    const std::uint64_t primeiro = b * por_bloco;
    if (primeiro + por_bloco <= k) continue;
    if (primeiro >= k) {
      auto [it, novo] = por_setor.try_emplace(*blocos[b], 0);
      if (novo) it->second = contar(*blocos[b], 0);
      total += it->second;
    } else {
      total += contar(*blocos[b], k - primeiro);
    }
  }
  return total;
}

TabelaSetores montar_fat(Bytes dados, std::uint32_t ss, Diagnostico& diag, Diario& diario) {
  const std::vector<std::uint32_t> lista = listar_setores_fat(dados, ss);
  const std::uint32_t declarados = ler_le32(dados, 44).value_or(0);
  if (lista.size() < declarados) {
    problema(diag, diario,
             traduzir("ole2-fat-incompleta", {{"lidas", lista.size()}, {"total", declarados}}));
  }
  const std::size_t usados =
      std::min<std::size_t>(std::max<std::uint32_t>(declarados, 1), lista.size());
  std::vector<std::optional<std::uint64_t>> blocos;
  std::uint64_t fora = 0;
  for (std::size_t i = 0; i < usados; ++i) {
    const std::uint64_t inicio = posicao_setor(lista[i], ss);
    if (inicio + ss <= dados.size()) {
      blocos.emplace_back(inicio);
    } else {
      blocos.emplace_back(std::nullopt);
      ++fora;
    }
  }
  if (fora > 0) problema(diag, diario, traduzir("ole2-fat-fora", {{"n", fora}}));
  const std::uint64_t k = (dados.size() > ss ? dados.size() - ss : 0) / ss;
  if (const std::uint64_t alem = contar_em_uso_alem(dados, ss, blocos, k); alem > 0)
    problema(diag, diario, traduzir("ole2-cortado", {{"n", alem}}));
  return TabelaSetores(dados, ss / 4, std::move(blocos));
}

std::uint64_t ocupadas(const std::vector<EntradaDiretorio>& entradas) {
  return static_cast<std::uint64_t>(std::count_if(
      entradas.begin(), entradas.end(), [](const EntradaDiretorio& e) { return e.tipo != 0; }));
}

std::optional<std::vector<EntradaDiretorio>> achar_diretorio(Bytes dados, std::uint32_t ss,
                                                             const TabelaSetores& fat,
                                                             Diagnostico& diag, Diario& diario) {
  const std::uint64_t limite =
      std::min<std::uint64_t>(LIMITE_CORRENTE, setores_no_arquivo(dados.size(), ss) + 1);
  CorrenteOle2 corrente = seguir_corrente(ler_le32(dados, 48).value_or(ENDOFCHAIN), fat, limite);
  if (corrente.problema) {
    problema(diag, diario,
             traduzir("ole2-diretorio-danificado", {{"problema", *corrente.problema}}));
    // A broken chain may run on into sectors of other data: it keeps only the sectors up to
    // the first that does not read as entries.
    const auto fim = std::find_if(
        corrente.setores.begin(), corrente.setores.end(),
        [&](std::uint32_t s) { return !setor_de_diretorio(dados, posicao_setor(s, ss), ss); });
    corrente.setores.erase(fim, corrente.setores.end());
  }
  auto entradas = ler_diretorio_pela_corrente(dados, ss, corrente.setores);
  std::vector<std::uint64_t> usados(corrente.setores.begin(), corrente.setores.end());
  const bool aceito = diretorio_aceito(entradas);
  if (aceito && !corrente.problema) {
    completar_diretorio(dados, ss, entradas, usados);
    return entradas;
  }
  std::vector<std::uint64_t> achados;
  auto achado = procurar_diretorio(dados, ss, &achados);
  // A broken chain may have read only the first sectors of a directory that still lies whole
  // in the file: the search's directory wins when it holds more entries.
  if (aceito && (!achado || ocupadas(*achado) <= ocupadas(entradas))) {
    completar_diretorio(dados, ss, entradas, usados);
    return entradas;
  }
  if (!achado) {
    problema(diag, diario, traduzir("ole2-diretorio-sumiu"));
    return std::nullopt;
  }
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO, traduzir("ole2-diretorio-achado"));
  // The sectors of a directory need not lie one after another: those the search could not
  // reach are looked for by the ids the tree names.
  completar_diretorio(dados, ss, *achado, achados);
  return achado;
}

TabelaSetores montar_minifat(Bytes dados, std::uint32_t ss, const TabelaSetores& fat,
                             Diagnostico& diag, Diario& diario) {
  const std::uint64_t limite =
      std::min<std::uint64_t>(LIMITE_CORRENTE, setores_no_arquivo(dados.size(), ss) + 1);
  const CorrenteOle2 corrente =
      seguir_corrente(ler_le32(dados, 60).value_or(ENDOFCHAIN), fat, limite);
  if (corrente.problema) {
    problema(diag, diario, traduzir("ole2-minifat-danificada", {{"problema", *corrente.problema}}));
  }
  std::vector<std::uint32_t> entradas;
  for (const std::uint32_t s : corrente.setores) {
    const std::uint64_t inicio = posicao_setor(s, ss);
    if (inicio >= dados.size()) continue;
    const std::uint64_t disponivel = std::min<std::uint64_t>(ss, dados.size() - inicio);
    for (std::uint64_t k = 0; k < disponivel / 4; ++k)
      entradas.push_back(ler_le32(dados, inicio + 4 * k).value_or(FREESECT));
  }
  return TabelaSetores(std::move(entradas));
}

// A stream kept in 64-byte mini sectors. Mini streams are not read in sequence.
LeituraFluxo ler_fluxo_mini(const SetoresOle2& setores, const std::vector<std::uint8_t>& mini,
                            std::uint32_t inicio, std::uint64_t tamanho) {
  const std::uint64_t m = tamanho / TAMANHO_MINISETOR + (tamanho % TAMANHO_MINISETOR != 0 ? 1 : 0);
  // Past the mini stream's last sector nothing more is read.
  const std::uint64_t dentro = mini.size() / TAMANHO_MINISETOR + 1;
  const CorrenteOle2 corrente =
      seguir_corrente(inicio, setores.minifat, std::min(m, dentro + 1) + 1, setores.orcamento);
  LeituraFluxo leitura;
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(m, corrente.setores.size()); ++i) {
    const std::uint64_t pos = static_cast<std::uint64_t>(corrente.setores[i]) * TAMANHO_MINISETOR;
    if (pos >= mini.size()) break;
    const std::uint64_t fim = std::min<std::uint64_t>(pos + TAMANHO_MINISETOR, mini.size());
    leitura.dados.insert(leitura.dados.end(), mini.begin() + static_cast<std::ptrdiff_t>(pos),
                         mini.begin() + static_cast<std::ptrdiff_t>(fim));
  }
  if (leitura.dados.size() > tamanho) leitura.dados.resize(static_cast<std::size_t>(tamanho));
  if (corrente.problema) {
    leitura.estado = EstadoParte::Parcial;
    leitura.obs = *corrente.problema;
  } else if (leitura.dados.size() < tamanho) {
    leitura.estado = EstadoParte::Parcial;
    leitura.obs = traduzir("ole2-obs-fora-do-arquivo");
  }
  return leitura;
}

}  // namespace

std::uint64_t inicio_do_conteiner(Bytes dados) {
  if (comeca_com(dados, 0, ASSINATURA)) return 0;
  const Bytes cabeca = dados.first(std::min<std::size_t>(dados.size(), CABECA_PROCURADA));
  for (auto it = cabeca.begin();;) {
    it = std::search(it, cabeca.end(), std::begin(ASSINATURA), std::end(ASSINATURA));
    if (it == cabeca.end()) return 0;
    const auto p = static_cast<std::uint64_t>(it - cabeca.begin());
    const std::uint16_t deslocamento = ler_le16(dados, p + 30).value_or(0);
    if (deslocamento == 9 || deslocamento == 12) return p;
    ++it;
  }
}

std::optional<LeituraOle2> ler_conteiner(Bytes dados, Diagnostico& diag, Diario& diario) {
  if (dados.size() < TAMANHO_MINIMO) {
    problema(diag, diario, traduzir("ole2-pequeno"));
    return std::nullopt;
  }
  const Cabecalho cab = ler_cabecalho(dados, diag, diario);
  OrcamentoSetores visitas{MULTIPLO_LEITURA * (dados.size() / TAMANHO_MINISETOR + 1), 0};
  SetoresOle2 setores{dados, cab.ss, montar_fat(dados, cab.ss, diag, diario), {}, &visitas};

  auto entradas = achar_diretorio(dados, cab.ss, setores.fat, diag, diario);
  if (!entradas) return std::nullopt;
  registrar(diario, Nivel::ok, ETAPA_DIAGNOSTICO,
            traduzir("ole2-diretorio-lido", {{"n", ocupadas(*entradas)}}));

  LeituraOle2 leitura;
  leitura.versao = cab.versao;
  const EntradaDiretorio& raiz = (*entradas)[0];
  leitura.clsid_raiz = raiz.clsid;
  LeituraFluxo mini = ler_fluxo_ole2(setores, raiz.inicio, raiz.tamanho);
  if (mini.estado != EstadoParte::Integro)
    problema(diag, diario, traduzir("ole2-mini-danificado", {{"problema", mini.obs}}));
  setores.minifat = montar_minifat(dados, cab.ss, setores.fat, diag, diario);

  const std::vector<std::uint32_t> perdidas = entradas_perdidas(*entradas);
  if (!perdidas.empty())
    problema(diag, diario, traduzir("ole2-entradas-perdidas", {{"n", perdidas.size()}}));
  std::uint64_t orfas = 0;
  auto caminhos = caminhos_da_arvore(*entradas, orfas);
  if (orfas > 0) problema(diag, diario, traduzir("ole2-orfas", {{"n", orfas}}));
  const auto consertados = static_cast<std::uint64_t>(
      std::count_if(entradas->begin(), entradas->end(),
                    [](const EntradaDiretorio& e) { return e.nome_consertado && e.tipo != 0; }));
  if (consertados > 0)
    problema(diag, diario, traduzir("ole2-nomes-consertados", {{"n", consertados}}));
  tornar_caminhos_unicos(caminhos);

  const std::uint64_t orcamento = dados.size() * MULTIPLO_LEITURA;
  std::uint64_t lidos = 0;
  for (std::size_t id = 0; id < entradas->size(); ++id) {
    if (!caminhos[id]) continue;
    const EntradaDiretorio& e = (*entradas)[id];
    if (e.tipo == 1) {
      leitura.armazens.push_back(ArmazemOle2{std::move(*caminhos[id]), e.clsid});
      continue;
    }
    LeituraFluxo f;
    const bool esgotado = lidos >= orcamento && e.tamanho != 0;
    if (!esgotado) {
      f = e.tamanho < cab.corte_mini
              ? ler_fluxo_mini(setores, mini.dados, e.inicio, e.tamanho)
              : ler_fluxo_ole2(setores, e.inicio, e.tamanho, conferidor(*caminhos[id]));
    }
    if (esgotado || f.dados.size() > orcamento - std::min(lidos, orcamento)) {
      // Past the bound every later stream is left out unread as well.
      f = LeituraFluxo{{}, EstadoParte::Perdido, traduzir("ole2-obs-leitura-demais")};
      lidos = orcamento;
    }
    lidos += f.dados.size();
    if (f.dados.empty() && e.tamanho != 0) {
      f.estado = EstadoParte::Perdido;
      if (f.obs.empty()) f.obs = traduzir("ole2-obs-sem-dados");
    }
    leitura.fluxos.push_back(
        FluxoOle2{std::move(*caminhos[id]), std::move(f.dados), std::move(f.obs), f.estado});
  }
  // Entries the tree names that no sector holds any more: parts lost whole, never a silent gap.
  for (const std::uint32_t id : perdidas) {
    leitura.fluxos.push_back(FluxoOle2{{traduzir("ole2-parte-entrada", {{"id", id}})},
                                       {},
                                       traduzir("ole2-obs-entrada-perdida"),
                                       EstadoParte::Perdido});
  }
  leitura.setores_visitados = visitas.gasto;
  leitura.entradas_perdidas = perdidas.size();
  std::stable_sort(leitura.armazens.begin(), leitura.armazens.end(),
                   [](const ArmazemOle2& a, const ArmazemOle2& b) {
                     return a.caminho.size() < b.caminho.size();
                   });
  return leitura;
}

}  // namespace tessel::formatos::ole2
