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

CorrenteOle2 seguir_corrente(std::uint32_t inicio, const TabelaSetores& tabela,
                             std::uint64_t limite) {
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
    corrente.setores.push_back(c);
    c = tabela[c];
  }
  return corrente;
}

LeituraFluxo ler_fluxo_ole2(const SetoresOle2& setores, std::uint32_t inicio,
                            std::uint64_t tamanho) {
  const std::uint32_t ss = setores.tamanho_setor;
  const std::uint64_t n = tamanho / ss + (tamanho % ss != 0 ? 1 : 0);
  const CorrenteOle2 corrente = seguir_corrente(inicio, setores.fat, n + 1);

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

  std::vector<std::uint8_t> em_sequencia;
  for (std::uint64_t i = 0; i < n; ++i) {
    const auto s = static_cast<std::uint32_t>(inicio + i);  // wraps around in 32 bits
    if (!anexar_setor(setores.dados, ss, s, em_sequencia)) break;
  }
  const std::string problema = corrente.problema.value_or(traduzir("ole2-obs-corrente-curta"));
  if (em_sequencia.size() > pela_corrente.size()) {
    leitura.estado = em_sequencia.size() >= tamanho ? EstadoParte::ComErros : EstadoParte::Parcial;
    cortar(em_sequencia, tamanho);
    leitura.dados = std::move(em_sequencia);
    leitura.obs = traduzir("ole2-obs-sequencia", {{"problema", problema}});
  } else {
    cortar(pela_corrente, tamanho);
    leitura.dados = std::move(pela_corrente);
    leitura.estado = EstadoParte::Parcial;
    leitura.obs = problema;
  }
  return leitura;
}

}  // namespace tessel::formatos::ole2
