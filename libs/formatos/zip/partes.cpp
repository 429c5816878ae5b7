/*
 * Keeps the decoded parts of a package within a memory budget, matches references to parts, cuts
 * elements out of XML and turns rebuilt text into items. No running total is stored: bytes_prontos
 * adds it up from the items, and its result goes to cabe_nos_prontos, so it must be taken again
 * once an item gains bytes. The limit in inflar is for one part alone.
 */
#include "formatos/zip/partes.hpp"

#include <algorithm>

#include "formatos/zip/leitura.hpp"
#include "formatos/zip/nome_entrada.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

std::string minusculo(std::string_view s) {
  std::string r(s);
  std::transform(r.begin(), r.end(), r.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return r;
}

}  // namespace

bool cabe_nos_prontos(std::uint64_t n, std::uint64_t prontos) {
  // Written as a subtraction because n + prontos could overflow; the first test keeps the
  // subtraction from wrapping.
  return prontos <= LIMITE_PRONTOS && n <= LIMITE_PRONTOS - prontos;
}

std::uint64_t bytes_prontos(const DiagnosticoZip& diag) {
  std::uint64_t total = 0;
  for (const auto& item : diag.itens) total += item.pronto ? item.pronto->size() : 0;
  return total;
}

std::optional<std::vector<std::uint8_t>> inflar(Bytes dados, const ItemZip& item) {
  auto m = ler_item_memoria(dados, item.metodo, item.inicio_dados, item.fim_dados,
                            item.dados_completos, LIMITE_PARTE);
  if (!m) return std::nullopt;
  return std::move(m->bytes);
}

NomesPresentes::NomesPresentes(const std::vector<std::string>& nomes) {
  for (const auto& n : nomes) {
    if (auto chave = chave_de_parte(n)) chaves_.insert(std::move(*chave));
    // Added for every name, decodable or not: "a%20b.xml" is held both as "a b.xml" and as
    // written.
    chaves_.insert(minusculo(n));
  }
}

bool NomesPresentes::tem(std::string_view referencia) const {
  const auto chave = chave_de_parte(referencia);
  if (!chave) return true;
  return chaves_.contains(*chave) || chaves_.contains(minusculo(referencia));
}

std::pair<std::vector<std::uint8_t>, std::uint64_t> sem_elementos(
    const std::vector<std::uint8_t>& texto, std::string_view abertura, std::string_view fechamento,
    const std::function<bool(std::string_view)>& fica) {
  const std::string_view t(reinterpret_cast<const char*>(texto.data()), texto.size());
  std::vector<std::uint8_t> novo;
  std::uint64_t removidos = 0;
  std::size_t copiado = 0;
  std::size_t pos = 0;
  while (true) {
    const std::size_t inicio = t.find(abertura, pos);
    if (inicio == std::string_view::npos) break;
    const std::size_t gt = t.find('>', inicio);
    if (gt == std::string_view::npos) break;
    std::size_t fim = gt + 1;
    // An element not closed by "/>" reaches to the first closing tag after it; if there is none,
    // it is the opening tag alone.
    if (t[gt - 1] != '/') {
      if (const std::size_t f = t.find(fechamento, gt + 1); f != std::string_view::npos)
        fim = f + fechamento.size();
    }
    // The predicate sees a copy made valid UTF-8, while the cuts use offsets in the original
    // bytes.
    const std::string elemento =
        utf8_com_substituicao(std::span(texto).subspan(inicio, fim - inicio));
    if (!fica(elemento)) {
      // Only a removal copies, taking what lies between the previous cut and this one; kept
      // elements go along with the next copy or the final one.
      novo.insert(novo.end(), texto.begin() + copiado, texto.begin() + inicio);
      copiado = fim;
      ++removidos;
    }
    pos = fim;
  }
  novo.insert(novo.end(), texto.begin() + copiado, texto.end());
  return {std::move(novo), removidos};
}

ItemZip item_refeito(PecaRefeita peca, std::uint16_t metodo) {
  ItemZip item;
  item.nome = peca.nome;
  item.observacao = nucleo::traduzir("zip-obs-refeito", {{"descricao", peca.descricao}});
  item.nome_bruto.assign(peca.nome.begin(), peca.nome.end());
  item.salvo = peca.conteudo.size();
  item.pronto = std::vector<std::uint8_t>(peca.conteudo.begin(), peca.conteudo.end());
  item.data_dos = 0x0021;  // 1 January 1980
  item.metodo = metodo;
  item.nome_metodo = nome_do_metodo(metodo);
  item.origem = ORIGEM_GERADO;
  item.estado = EstadoParte::Gerado;
  return item;
}

void anotar(ItemZip& item, const std::string& observacao) {
  item.observacao =
      item.observacao.empty()
          ? observacao
          : nucleo::traduzir("zip-obs-juntas", {{"obs", item.observacao}, {"mais", observacao}});
}

}  // namespace tessel::formatos::zip
