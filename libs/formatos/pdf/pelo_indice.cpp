// What the damaged file's own cross-reference chain and stream lengths still say, set against what
// the scan of the body made of it: a stream whose declared data runs past an `endstream` that
// does not belong to it, and objects the scan could not see because they ended up inside another
// object's data. Readers go by the file's own structure; the copy keeps at least what they get.
#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "formatos/pdf/dicionarios.hpp"
#include "formatos/pdf/fases.hpp"
#include "formatos/pdf/lexico.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

// The whole objects whose body is only a number, by number: the values an indirect /Length names.
std::unordered_map<std::uint64_t, std::uint64_t> numeros_inteiros(
    const std::vector<ObjetoPdf>& lista) {
  std::unordered_map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> achados;
  for (const auto& o : lista) {
    const auto* s = std::get_if<CorpoSimples>(&o.corpo);
    if (!s || o.estado != EstadoParte::Integro) continue;
    const auto valor = inteiro_puro(s->bytes.bytes);
    if (!valor) continue;
    auto [it, novo] = achados.try_emplace(o.num, o.inicio, *valor);
    if (!novo && o.inicio >= it->second.first) it->second = {o.inicio, *valor};
  }
  std::unordered_map<std::uint64_t, std::uint64_t> r;
  for (const auto& [num, par] : achados) r.emplace(num, par.second);
  return r;
}

std::optional<std::uint64_t> comprimento_declarado(
    const CorpoFluxo& f, const std::unordered_map<std::uint64_t, std::uint64_t>& numeros) {
  const Bytes texto = f.dicionario.bytes;
  const auto dic = ler_dicionario_do_texto(texto);
  if (!dic) return std::nullopt;
  if (const auto direto = inteiro_da_chave(*dic, texto, "Length")) return direto;
  const auto valor = valor_da_chave(*dic, texto, "Length");
  const auto ref = valor ? ler_referencia(*valor) : std::nullopt;
  if (!ref) return std::nullopt;
  const auto it = numeros.find(ref->first);
  if (it == numeros.end()) return std::nullopt;
  return it->second;
}

}  // namespace

std::uint64_t estender_pelo_comprimento(Bytes dados, std::vector<ObjetoPdf>& lista,
                                        const ExamePdf& exame) {
  using nucleo::traduzir;
  if (exame.posicoes_listadas.empty()) return 0;
  // Every place the chain says something starts: objects (right or wrong) and its own sections.
  std::vector<std::uint64_t> lugares(exame.posicoes_listadas.begin(),
                                     exame.posicoes_listadas.end());
  lugares.insert(lugares.end(), exame.lugares_conferidos.begin(), exame.lugares_conferidos.end());
  std::sort(lugares.begin(), lugares.end());
  const auto numeros = numeros_inteiros(lista);
  std::uint64_t estendidos = 0;
  for (auto& o : lista) {
    auto* f = std::get_if<CorpoFluxo>(&o.corpo);
    if (!f || o.pacote || !f->dados.na_vista()) continue;
    // Only the object the chain itself places here.
    const auto listado = exame.numeros_listados.find(o.num);
    if (listado == exame.numeros_listados.end() || !listado->second.no_lugar ||
        listado->second.posicao != o.inicio) {
      continue;
    }
    const auto declarado = comprimento_declarado(*f, numeros);
    const Bytes atual = f->dados.bytes;
    if (!declarado || *declarado <= atual.size()) continue;
    const auto inicio = static_cast<std::uint64_t>(atual.data() - dados.data());
    if (!cabe(inicio, *declarado, dados.size())) continue;
    // Ending on an `endstream` it is a stream whose own last bytes are an end of line: sound.
    if (comeca_com(dados, pular_espacos(dados, inicio + *declarado), bytes_de_texto("endstream"))) {
      continue;
    }
    // The chain must give the object room for all of it: nothing it places starts inside.
    const auto proximo = std::upper_bound(lugares.begin(), lugares.end(), o.inicio);
    if (proximo == lugares.end() || *proximo < inicio + *declarado) continue;
    // Written as it stands: its end is the producer's, so nothing is cut off it.
    f->dados = Texto::da_vista(dados.subspan(inicio, *declarado));
    f->cortado = false;
    o.estado = EstadoParte::Parcial;
    o.obs = traduzir("pdf-obs-fluxo-sobreposto");
    ++estendidos;
  }
  return estendidos;
}

std::vector<ObjetoPdf> varrer_embutidos(Bytes dados, const std::vector<ObjetoPdf>& lista) {
  std::vector<ObjetoPdf> achados;
  for (const auto& o : lista) {
    const auto* f = std::get_if<CorpoFluxo>(&o.corpo);
    if (!f || o.pacote || !f->dados.na_vista() || f->dados.bytes.empty()) continue;
    const auto inicio = static_cast<std::uint64_t>(f->dados.bytes.data() - dados.data());
    const std::uint64_t fim = inicio + f->dados.tamanho();
    std::uint64_t c = inicio;
    while (const auto h = buscar(dados.first(fim), bytes_de_texto("obj"), c)) {
      c = *h + 3;
      const auto cabecalho = achar_inicio_objeto(dados, *h);
      if (!cabecalho || *cabecalho < inicio) continue;
      auto obj = ler_objeto(dados, *cabecalho);
      if (!obj || obj->estado == EstadoParte::Perdido) continue;
      c = std::max(c, obj->inicio + obj->comprimento);
      achados.push_back(std::move(*obj));
    }
  }
  return achados;
}

std::uint64_t completar_com_embutidos(MapaObjetos& mapa, std::vector<ObjetoPdf> embutidos,
                                      const ExamePdf& exame) {
  if (embutidos.empty()) return 0;
  // Of several with one number, the later one in the file.
  std::unordered_map<std::uint64_t, ObjetoPdf> por_numero;
  for (auto& o : embutidos) {
    if (mapa.contains(o.num)) continue;
    // A number the chain, read whole, does not know belongs to another file.
    if (!exame.numeros_listados.empty() && !exame.numeros_listados.contains(o.num)) continue;
    auto [it, novo] = por_numero.try_emplace(o.num, o);
    if (!novo && o.inicio >= it->second.inicio) it->second = std::move(o);
  }
  // Only what the document still names, directly or through what is taken.
  std::deque<std::uint64_t> pendentes;
  std::unordered_set<std::uint64_t> citados;
  const auto citar = [&](const ObjetoPdf& o) {
    for (const auto& [ref, ger] : coletar_referencias(texto_dicionario(o).bytes)) {
      if (por_numero.contains(ref) && citados.insert(ref).second) pendentes.push_back(ref);
    }
  };
  for (const auto& [num, o] : mapa) citar(o);
  std::uint64_t tomados = 0;
  while (!pendentes.empty()) {
    const std::uint64_t num = pendentes.front();
    pendentes.pop_front();
    auto it = por_numero.find(num);
    citar(it->second);
    mapa.emplace(num, std::move(it->second));
    ++tomados;
  }
  return tomados;
}

std::optional<std::uint64_t> paginas_linearizadas(const std::vector<ObjetoPdf>& lista,
                                                  std::uint64_t tamanho) {
  for (const auto& o : lista) {
    if (o.pacote || o.estado != EstadoParte::Integro) continue;
    const Bytes texto = texto_dicionario(o).bytes;
    const auto dic = ler_dicionario_do_texto(texto);
    if (!dic || !entrada_da_chave(*dic, "Linearized")) continue;
    const auto comprimento = inteiro_da_chave(*dic, texto, "L");
    const auto paginas = inteiro_da_chave(*dic, texto, "N");
    // A file updated after it was linearized is longer than it says, and may hold other pages.
    if (!comprimento || !paginas || *comprimento < tamanho) return std::nullopt;
    return paginas;
  }
  return std::nullopt;
}

}  // namespace tessel::formatos::pdf
