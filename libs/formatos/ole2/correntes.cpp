#include "formatos/ole2/correntes.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "formatos/nomes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using nucleo::traduzir;

// Appends sector `s` as far as the file holds it; false when it starts at or past the end.
bool anexar_setor(Bytes dados, std::uint32_t ss, std::uint32_t s,
                  std::vector<std::uint8_t>& saida) {
  const std::uint64_t inicio = (static_cast<std::uint64_t>(s) + 1) * ss;
  if (inicio >= dados.size()) return false;
  const std::uint64_t fim = std::min<std::uint64_t>(inicio + ss, dados.size());
  saida.insert(saida.end(), dados.begin() + static_cast<std::ptrdiff_t>(inicio),
               dados.begin() + static_cast<std::ptrdiff_t>(fim));
  return true;
}

void cortar(std::vector<std::uint8_t>& bytes, std::uint64_t tamanho) {
  if (bytes.size() > tamanho) bytes.resize(static_cast<std::size_t>(tamanho));
}

}  // namespace

TabelaSetores::TabelaSetores(std::vector<std::uint32_t> entradas)
    : entradas_(std::move(entradas)), tamanho_(entradas_.size()) {}

TabelaSetores::TabelaSetores(Bytes dados, std::uint32_t por_bloco,
                             std::vector<std::optional<std::uint64_t>> blocos)
    : dados_(dados),
      por_bloco_(por_bloco),
      blocos_(std::move(blocos)),
      tamanho_(static_cast<std::uint64_t>(blocos_.size()) * por_bloco) {}

std::uint32_t TabelaSetores::operator[](std::uint64_t i) const {
  if (i >= tamanho_) return FREESECT;
  if (por_bloco_ == 0) return entradas_[static_cast<std::size_t>(i)];
  const auto& bloco = blocos_[static_cast<std::size_t>(i / por_bloco_)];
  if (!bloco) return FREESECT;
  return ler_le32(dados_, *bloco + (i % por_bloco_) * 4).value_or(FREESECT);
}

bool TabelaSetores::conhecida(std::uint64_t i) const {
  if (i >= tamanho_) return false;
  return por_bloco_ == 0 || blocos_[static_cast<std::size_t>(i / por_bloco_)].has_value();
}

bool TabelaSetores::com_lacunas() const {
  return std::any_of(blocos_.begin(), blocos_.end(), [](const auto& b) { return !b; });
}

std::uint64_t setores_no_arquivo(std::uint64_t tamanho, std::uint32_t ss) {
  return tamanho > ss ? (tamanho - 1) / ss : 0;
}

CorrenteOle2 seguir_corrente(std::uint32_t inicio, const TabelaSetores& tabela,
                             std::uint64_t limite, OrcamentoSetores* orcamento) {
  CorrenteOle2 corrente;
  std::unordered_set<std::uint32_t> visitados;
  std::uint32_t c = inicio;
  while (true) {
    if (c == ENDOFCHAIN || corrente.setores.size() >= limite) break;
    if (c >= DIFSECT) {
      corrente.problema = traduzir("ole2-obs-setor-livre");
      break;
    }
    if (!visitados.insert(c).second) {
      corrente.problema = traduzir("ole2-obs-voltas");
      break;
    }
    if (c >= tabela.tamanho()) {
      corrente.problema = traduzir("ole2-obs-setor-fora", {{"setor", c}});
      break;
    }
    if (orcamento && !orcamento->gastar()) {
      corrente.problema = traduzir("ole2-obs-leitura-demais");
      break;
    }
    corrente.setores.push_back(c);
    c = tabela[c];
  }
  return corrente;
}

LeituraFluxo ler_fluxo_ole2(const SetoresOle2& setores, std::uint32_t inicio, std::uint64_t tamanho,
                            ConferirRegistros conferir) {
  const std::uint32_t ss = setores.tamanho_setor;
  const std::uint64_t n = tamanho / ss + (tamanho % ss != 0 ? 1 : 0);
  // A chain of more sectors than the file holds must pass one beyond its end, where the
  // reading stops: following it further would only cost time.
  const std::uint64_t dentro = setores_no_arquivo(setores.dados.size(), ss);
  const CorrenteOle2 corrente =
      seguir_corrente(inicio, setores.fat, std::min(n, dentro + 1) + 1, setores.orcamento);

  std::vector<std::uint8_t> pela_corrente;
  bool parou_alem = false;
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(n, corrente.setores.size()); ++i) {
    if (!anexar_setor(setores.dados, ss, corrente.setores[i], pela_corrente)) {
      parou_alem = true;
      break;
    }
  }

  LeituraFluxo leitura;
  if (!corrente.problema && (parou_alem || corrente.setores.size() >= n)) {
    if (pela_corrente.size() >= tamanho) {
      cortar(pela_corrente, tamanho);
    } else {
      leitura.estado = EstadoParte::Parcial;
      leitura.obs = traduzir(
          "ole2-obs-acaba-antes",
          {{"lido", formatar_tamanho(pela_corrente.size())}, {"total", formatar_tamanho(tamanho)}});
    }
    leitura.dados = std::move(pela_corrente);
    return leitura;
  }

  // Sectors in file order from `proximo` on, skipping those already taken, until the stream
  // has its n sectors, a sector lies past the end or the visits run out.
  auto seguir_em_ordem = [&](std::vector<std::uint8_t>& bytes, std::uint64_t tomados,
                             std::uint32_t proximo,
                             const std::unordered_set<std::uint32_t>& pular) {
    for (std::uint32_t s = proximo; tomados < n; ++s) {  // wraps around in 32 bits
      if (pular.contains(s) || setores.estruturais.contains(s)) continue;
      if (setores.orcamento && !setores.orcamento->gastar()) break;
      if (!anexar_setor(setores.dados, ss, s, bytes)) break;
      ++tomados;
    }
  };
  std::vector<std::uint8_t> em_sequencia;
  seguir_em_ordem(em_sequencia, 0, inicio, {});
  // The chain up to its break, then what follows its last good sector: sectors written one
  // after another from there on come back in their order, which a reading from the first
  // sector gets wrong as soon as the stream was not contiguous.
  std::vector<std::uint8_t> continuacao;
  bool contigua = true;
  const std::uint64_t bons = std::min<std::uint64_t>(n, corrente.setores.size());
  for (std::uint64_t i = 0; i < bons; ++i)
    contigua = contigua && corrente.setores[i] == static_cast<std::uint32_t>(inicio + i);
  if (!contigua && !parou_alem) {
    const std::unordered_set<std::uint32_t> usados(
        corrente.setores.begin(), corrente.setores.begin() + static_cast<std::ptrdiff_t>(bons));
    continuacao = pela_corrente;
    seguir_em_ordem(continuacao, bons, corrente.setores[bons - 1] + 1, usados);
  }

  // Where the FAT lost blocks: the chain where its entries were found, the next sector in file
  // order (past the tables and the directory) where they were not.
  std::vector<std::uint8_t> misturada;
  if (setores.fat.com_lacunas() && !parou_alem) {
    std::unordered_set<std::uint32_t> vistos;
    std::uint32_t s = inicio;
    for (std::uint64_t tomados = 0; tomados < n;) {
      if (setores.estruturais.contains(s)) {
        ++s;
        continue;
      }
      if (!vistos.insert(s).second) break;
      if (setores.orcamento && !setores.orcamento->gastar()) break;
      if (!anexar_setor(setores.dados, ss, s, misturada)) break;
      ++tomados;
      if (!setores.fat.conhecida(s)) {
        ++s;
      } else if (const std::uint32_t proximo = setores.fat[s]; proximo < DIFSECT) {
        s = proximo;
      } else {
        break;
      }
    }
  }

  const std::string problema = corrente.problema.value_or(traduzir("ole2-obs-corrente-curta"));
  auto nota = [&](const std::vector<std::uint8_t>& b) {
    return std::pair<std::uint64_t, std::uint64_t>{conferir ? conferir(b) : 0,
                                                   std::min<std::uint64_t>(b.size(), tamanho)};
  };
  const auto nota_corrente = nota(pela_corrente);
  const auto nota_continuacao = nota(continuacao);
  const auto nota_sequencia = nota(em_sequencia);
  const auto nota_misturada = nota(misturada);
  // On equal notes the reading that knows more of the table stays, then the one in file order:
  // without records to confirm it, a chain that broke may have gone wrong before the break.
  const bool pela_misturada = nota_misturada > nota_corrente &&
                              nota_misturada >= nota_continuacao &&
                              nota_misturada >= nota_sequencia;
  const bool pela_continuacao =
      !pela_misturada && nota_continuacao > nota_corrente && nota_continuacao > nota_sequencia;
  const bool pela_sequencia =
      !pela_misturada && !pela_continuacao && nota_sequencia > nota_corrente;
  if (pela_misturada || pela_continuacao || pela_sequencia) {
    std::vector<std::uint8_t>& escolhida =
        pela_misturada ? misturada : (pela_continuacao ? continuacao : em_sequencia);
    leitura.estado = escolhida.size() >= tamanho ? EstadoParte::ComErros : EstadoParte::Parcial;
    cortar(escolhida, tamanho);
    leitura.dados = std::move(escolhida);
    leitura.obs = traduzir(pela_sequencia ? "ole2-obs-sequencia" : "ole2-obs-continuacao",
                           {{"problema", problema}});
  } else {
    cortar(pela_corrente, tamanho);
    leitura.dados = std::move(pela_corrente);
    leitura.estado = EstadoParte::Parcial;
    leitura.obs = problema;
  }
  return leitura;
}

}  // namespace tessel::formatos::ole2
