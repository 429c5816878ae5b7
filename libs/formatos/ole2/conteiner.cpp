#include "formatos/ole2/conteiner.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "formatos/nomes.hpp"
#include "formatos/ole2/achados.hpp"
#include "formatos/ole2/confirmacao.hpp"
#include "formatos/ole2/correntes.hpp"
#include "formatos/ole2/diretorio.hpp"
#include "formatos/ole2/fat.hpp"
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
  // Version 3 files have 512-byte sectors: a shift of 12 beside it is the damaged field.
  const bool versao_3 = ler_le16(dados, 26) == 3;
  if (deslocamento == 12 && !versao_3) {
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
std::vector<std::uint32_t> listar_setores_fat(Bytes dados, std::uint32_t ss,
                                              std::unordered_set<std::uint32_t>& difat) {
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
    if (inicio < dados.size()) difat.insert(d);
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

struct FatLida {
  TabelaSetores tabela;
  std::unordered_set<std::uint32_t> estruturais;  // FAT and DIFAT sectors, listed or marked
};

// Whether the header still describes the file: its signature and a sector size the format knows.
bool cabecalho_inteiro(Bytes dados) {
  const std::uint16_t deslocamento = ler_le16(dados, 30).value_or(0);
  return comeca_com(dados, 0, ASSINATURA) && (deslocamento == 9 || deslocamento == 12);
}

FatLida montar_fat(Bytes dados, std::uint32_t ss, Diagnostico& diag, Diario& diario) {
  FatLida lida;
  const std::vector<std::uint32_t> lista = listar_setores_fat(dados, ss, lida.estruturais);
  const std::uint32_t declarados = ler_le32(dados, 44).value_or(0);
  if (lista.size() < declarados) {
    problema(diag, diario,
             traduzir("ole2-fat-incompleta", {{"lidas", lista.size()}, {"total", declarados}}));
  }
  const std::size_t usados =
      std::min<std::size_t>(std::max<std::uint32_t>(declarados, 1), lista.size());
  const std::uint64_t setores = setores_no_arquivo(dados.size(), ss);
  // A listed sector that does not read as a FAT (zeroed, or other data written over it) is a
  // lost block, not a table of chains that all lead to sector 0.
  const std::uint64_t limite = 2 * std::max<std::uint64_t>(setores, usados * (ss / 4)) + ss / 4;
  std::vector<std::optional<std::uint64_t>> blocos;
  std::uint64_t fora = 0;
  for (std::size_t i = 0; i < usados; ++i) {
    const std::uint64_t inicio = posicao_setor(lista[i], ss);
    if (inicio < dados.size()) lida.estruturais.insert(lista[i]);
    if (inicio + ss <= dados.size()) {
      if (tabela_plausivel(dados, inicio, ss, limite, true))
        blocos.emplace_back(inicio);
      else
        blocos.emplace_back(std::nullopt);
    } else {
      blocos.emplace_back(std::nullopt);
      ++fora;
    }
  }
  if (fora > 0) problema(diag, diario, traduzir("ole2-fat-fora", {{"n", fora}}));
  // Blocks lost, or a header that no longer tells how many there are: the FAT sectors that
  // survive are found in the file.
  const bool lacunas = std::any_of(blocos.begin(), blocos.end(), [](const auto& b) { return !b; });
  if (lacunas || !cabecalho_inteiro(dados) || blocos.size() * (ss / 4) < setores) {
    const std::size_t antes = blocos.size();
    std::vector<std::optional<std::uint64_t>> achados = blocos;
    const std::uint64_t n = procurar_fat(dados, ss, achados);
    if (n > 0) {
      problema(diag, diario, traduzir("ole2-fat-achada", {{"n", n}}));
      for (std::size_t i = 0; i < achados.size(); ++i)
        if (achados[i] && (i >= antes || !blocos[i]))
          lida.estruturais.insert(static_cast<std::uint32_t>(*achados[i] / ss - 1));
      blocos = std::move(achados);
    }
  }
  const std::uint64_t k = (dados.size() > ss ? dados.size() - ss : 0) / ss;
  if (const std::uint64_t alem = contar_em_uso_alem(dados, ss, blocos, k); alem > 0)
    problema(diag, diario, traduzir("ole2-cortado", {{"n", alem}}));
  lida.tabela = TabelaSetores(dados, ss / 4, std::move(blocos));
  marcados_como_fat(lida.tabela, setores, lida.estruturais);
  return lida;
}

std::uint64_t ocupadas(const std::vector<EntradaDiretorio>& entradas) {
  return static_cast<std::uint64_t>(std::count_if(
      entradas.begin(), entradas.end(), [](const EntradaDiretorio& e) { return e.tipo != 0; }));
}

// `usados` receives the sectors the directory was read from.
std::optional<std::vector<EntradaDiretorio>> achar_diretorio(Bytes dados, std::uint32_t ss,
                                                             const TabelaSetores& fat,
                                                             std::vector<std::uint64_t>& usados,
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
  usados.assign(corrente.setores.begin(), corrente.setores.end());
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
  usados = std::move(achados);
  return achado;
}

// The mini FAT read from the chain that starts at `inicio`; `setores` receives the chain.
TabelaSetores minifat_de(Bytes dados, std::uint32_t ss, const TabelaSetores& fat,
                         std::uint32_t inicio, std::uint64_t limite, CorrenteOle2& corrente) {
  corrente = seguir_corrente(inicio, fat, limite);
  std::vector<std::uint32_t> entradas;
  for (const std::uint32_t s : corrente.setores) {
    const std::uint64_t pos = posicao_setor(s, ss);
    if (pos >= dados.size()) continue;
    const std::uint64_t disponivel = std::min<std::uint64_t>(ss, dados.size() - pos);
    for (std::uint64_t k = 0; k < disponivel / 4; ++k)
      entradas.push_back(ler_le32(dados, pos + 4 * k).value_or(FREESECT));
  }
  return TabelaSetores(std::move(entradas));
}

TabelaSetores montar_minifat(Bytes dados, std::uint32_t ss, const TabelaSetores& fat,
                             std::vector<std::uint32_t>& setores_minifat, Diagnostico& diag,
                             Diario& diario) {
  const std::uint64_t limite =
      std::min<std::uint64_t>(LIMITE_CORRENTE, setores_no_arquivo(dados.size(), ss) + 1);
  CorrenteOle2 corrente;
  TabelaSetores tabela =
      minifat_de(dados, ss, fat, ler_le32(dados, 60).value_or(ENDOFCHAIN), limite, corrente);
  if (corrente.problema) {
    problema(diag, diario, traduzir("ole2-minifat-danificada", {{"problema", *corrente.problema}}));
  }
  setores_minifat = std::move(corrente.setores);
  return tabela;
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

// Whether the stream reads whole and alone through the mini FAT (`mini`) or the FAT: its chain
// ends where its size does, inside the mini stream or the file.
bool corrente_limpa(const SetoresOle2& setores, const EntradaDiretorio& e, bool mini,
                    std::uint64_t tamanho_mini) {
  const std::uint64_t unidade = mini ? TAMANHO_MINISETOR : setores.tamanho_setor;
  const std::uint64_t n = e.tamanho / unidade + (e.tamanho % unidade != 0 ? 1 : 0);
  const std::uint64_t cabem = mini
                                  ? tamanho_mini / unidade
                                  : setores_no_arquivo(setores.dados.size(), setores.tamanho_setor);
  if (n == 0 || n > cabem) return false;
  const CorrenteOle2 c =
      seguir_corrente(e.inicio, mini ? setores.minifat : setores.fat, n + 1, setores.orcamento);
  return !c.problema && c.setores.size() == n &&
         std::all_of(c.setores.begin(), c.setores.end(),
                     [&](std::uint32_t s) { return s < cabem; });
}

// The format fixes the mini-stream cutoff at 4096. Another value is believed only where the
// streams it places differently read whole its way and not the other; where they read whole
// only as 4096 places them, it is damage.
std::uint32_t conferir_corte(const SetoresOle2& setores,
                             const std::vector<EntradaDiretorio>& entradas, std::uint32_t corte,
                             std::uint64_t tamanho_mini, Diagnostico& diag, Diario& diario) {
  if (corte == CORTE_PADRAO) return corte;
  // Visits of its own, in proportion to the file, apart from the streams'.
  OrcamentoSetores visitas{setores.dados.size() / TAMANHO_MINISETOR + 1, 0};
  const SetoresOle2 medir{
      setores.dados, setores.tamanho_setor, setores.fat, setores.minifat, &visitas, {}};
  const std::uint64_t de = std::min(corte, CORTE_PADRAO), ate = std::max(corte, CORTE_PADRAO);
  std::uint64_t pelo_padrao = 0, pelo_cabecalho = 0;
  for (std::size_t id = 1; id < entradas.size(); ++id) {
    const EntradaDiretorio& e = entradas[id];
    if (e.tipo != 2 || e.tamanho < de || e.tamanho >= ate) continue;
    const bool mini_pelo_padrao = e.tamanho < CORTE_PADRAO;
    const bool padrao = corrente_limpa(medir, e, mini_pelo_padrao, tamanho_mini);
    const bool cabecalho = corrente_limpa(medir, e, !mini_pelo_padrao, tamanho_mini);
    if (padrao && !cabecalho) ++pelo_padrao;
    if (cabecalho && !padrao) ++pelo_cabecalho;
  }
  if (pelo_cabecalho > pelo_padrao) return corte;
  if (pelo_padrao > 0) problema(diag, diario, traduzir("ole2-corte-mini", {{"valor", corte}}));
  return CORTE_PADRAO;
}

// How many of the small streams read whole through the mini FAT in `setores`.
std::uint64_t pequenos_que_leem(const SetoresOle2& setores,
                                const std::vector<EntradaDiretorio>& entradas,
                                std::uint64_t tamanho_mini) {
  std::uint64_t n = 0;
  for (std::size_t id = 1; id < entradas.size(); ++id) {
    const EntradaDiretorio& e = entradas[id];
    if (e.tipo == 2 && e.tamanho > 0 && e.tamanho < CORTE_PADRAO &&
        corrente_limpa(setores, e, true, tamanho_mini))
      ++n;
  }
  return n;
}

// When the header's mini FAT does not read the small streams (its pointer lost with the
// header), the sectors that read as a table over the mini stream's sectors are tried as its
// start: the one through which most small streams read whole wins. A few candidates at most.
void procurar_minifat(SetoresOle2& setores, const std::vector<EntradaDiretorio>& entradas,
                      std::uint64_t tamanho_mini, std::vector<std::uint32_t>& setores_minifat) {
  constexpr std::size_t MAX_CANDIDATOS = 64;
  std::uint64_t pequenos = 0;
  for (std::size_t id = 1; id < entradas.size(); ++id) {
    const EntradaDiretorio& e = entradas[id];
    if (e.tipo == 2 && e.tamanho > 0 && e.tamanho < CORTE_PADRAO) ++pequenos;
  }
  // Each trial has visits of its own, in proportion to the file, apart from the streams'.
  auto visitas = [&] { return OrcamentoSetores{setores.dados.size() / TAMANHO_MINISETOR + 1, 0}; };
  OrcamentoSetores do_cabecalho = visitas();
  SetoresOle2 pelo_cabecalho{setores.dados,   setores.tamanho_setor, setores.fat,
                             setores.minifat, &do_cabecalho,         {}};
  std::uint64_t melhor = pequenos_que_leem(pelo_cabecalho, entradas, tamanho_mini);
  if (melhor == pequenos || tamanho_mini == 0) return;
  const std::uint32_t ss = setores.tamanho_setor;
  const std::uint64_t mini_setores = tamanho_mini / TAMANHO_MINISETOR;
  const std::uint64_t limite = mini_setores / (ss / 4) + 2;
  std::size_t candidatos = 0;
  for (std::uint64_t s = 0;
       s < setores_no_arquivo(setores.dados.size(), ss) && candidatos < MAX_CANDIDATOS; ++s) {
    const auto setor = static_cast<std::uint32_t>(s);
    if (setores.estruturais.contains(setor) ||
        !tabela_plausivel(setores.dados, posicao_setor(setor, ss), ss, mini_setores))
      continue;
    ++candidatos;
    CorrenteOle2 corrente;
    OrcamentoSetores desta = visitas();
    SetoresOle2 tentativa{
        setores.dados, ss,
        setores.fat,   minifat_de(setores.dados, ss, setores.fat, setor, limite, corrente),
        &desta,        {}};
    const std::uint64_t n = pequenos_que_leem(tentativa, entradas, tamanho_mini);
    if (n > melhor) {
      melhor = n;
      setores.minifat = std::move(tentativa.minifat);
      setores_minifat = std::move(corrente.setores);
    }
  }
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
  FatLida fat = montar_fat(dados, cab.ss, diag, diario);
  SetoresOle2 setores{dados, cab.ss,   std::move(fat.tabela),
                      {},    &visitas, std::move(fat.estruturais)};

  std::vector<std::uint64_t> setores_diretorio;
  auto entradas = achar_diretorio(dados, cab.ss, setores.fat, setores_diretorio, diag, diario);
  if (!entradas) return std::nullopt;
  for (const std::uint64_t s : setores_diretorio)
    setores.estruturais.insert(static_cast<std::uint32_t>(s));
  registrar(diario, Nivel::ok, ETAPA_DIAGNOSTICO,
            traduzir("ole2-diretorio-lido", {{"n", ocupadas(*entradas)}}));

  LeituraOle2 leitura;
  leitura.versao = cab.versao;
  const EntradaDiretorio& raiz = (*entradas)[0];
  leitura.clsid_raiz = raiz.clsid;
  LeituraFluxo mini = ler_fluxo_ole2(setores, raiz.inicio, raiz.tamanho);
  if (mini.estado != EstadoParte::Integro)
    problema(diag, diario, traduzir("ole2-mini-danificado", {{"problema", mini.obs}}));
  std::vector<std::uint32_t> setores_minifat;
  setores.minifat = montar_minifat(dados, cab.ss, setores.fat, setores_minifat, diag, diario);
  procurar_minifat(setores, *entradas, mini.dados.size(), setores_minifat);
  setores.estruturais.insert(setores_minifat.begin(), setores_minifat.end());
  const std::uint32_t corte_mini =
      conferir_corte(setores, *entradas, cab.corte_mini, mini.dados.size(), diag, diario);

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
  std::vector<bool> no_mini;  // by stream: read from the mini stream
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
      f = e.tamanho < corte_mini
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
    no_mini.push_back(!esgotado && e.tamanho < corte_mini);
    leitura.fluxos.push_back(
        FluxoOle2{std::move(*caminhos[id]), std::move(f.dados), std::move(f.obs), f.estado});
  }
  confirmar_pelos_registros(leitura, mini.estado != EstadoParte::Integro, mini.obs, no_mini);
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
