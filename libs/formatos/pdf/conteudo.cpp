// The pages as parts: each page's content streams found, decoded within the reading budgets and
// judged. A stream whose data breaks off or unpacks past its cap keeps what decodes, as a cut
// stream does; a page past the budgets is not read, exactly as the repair's own check will not
// read it.
#include <unordered_map>

#include "formatos/pdf/dicionarios.hpp"
#include "formatos/pdf/fases.hpp"
#include "formatos/pdf/filtros.hpp"
#include "formatos/pdf/lexico.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

using Referencias = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

// Whether the map holds the number as something other than a stand-in for a lost object.
bool presente(const MapaObjetos& mapa, std::uint64_t num) {
  const auto it = mapa.find(num);
  if (it == mapa.end()) return false;
  const auto* s = std::get_if<CorpoSimples>(&it->second.corpo);
  return !(it->second.estado == EstadoParte::Gerado && s && como_texto(s->bytes.bytes) == "null");
}

// The content references of a page: its /Contents value, or the array object it names.
Referencias referencias_de(const MapaObjetos& mapa, const ObjetoPdf& pagina) {
  const Bytes texto = texto_dicionario(pagina).bytes;
  const auto dic = ler_dicionario_do_texto(texto);
  if (!dic) return {};
  const auto valor = valor_da_chave(*dic, texto, "Contents");
  if (!valor) return {};
  const auto ref = ler_referencia(*valor);
  if (!ref) return coletar_referencias(*valor);
  const auto alvo = mapa.find(ref->first);
  const auto* simples =
      alvo != mapa.end() ? std::get_if<CorpoSimples>(&alvo->second.corpo) : nullptr;
  if (simples && !simples->bytes.bytes.empty() && simples->bytes.bytes[0] == '[') {
    return coletar_referencias(simples->bytes.bytes);
  }
  return {*ref};
}

// Decodes each content stream once, however many pages or references cite it.
class Decodificador {
 public:
  Decodificador(MapaObjetos& mapa, bool decodificar) : mapa_(mapa), decodificar_(decodificar) {}

  // The decoded size of object `num`'s stream, or nothing when it is not a stream this engine
  // decodes (a protected file, a filter it does not know). Past `restante` it stops and says so;
  // a stream that breaks off or passes its own cap becomes a cut stream keeping what decodes.
  struct Tamanho {
    std::uint64_t bytes = 0;
    bool alem_do_orcamento = false;
  };
  std::optional<Tamanho> tamanho(std::uint64_t num, std::uint64_t restante) {
    if (const auto it = feitos_.find(num); it != feitos_.end()) return it->second;
    const auto it = mapa_.find(num);
    auto* fluxo = it != mapa_.end() ? std::get_if<CorpoFluxo>(&it->second.corpo) : nullptr;
    if (!decodificar_ || !fluxo) return std::nullopt;
    const Bytes texto = fluxo->dicionario.bytes;
    const auto dic = ler_dicionario_do_texto(texto);
    if (!dic) return std::nullopt;
    const std::uint64_t teto = teto_decodificado(fluxo->dados.tamanho());
    const std::uint64_t limite = std::min(teto, restante);
    Conferencia c;
    const auto dados = aplicar_filtros(ler_filtros(texto, *dic), fluxo->dados.bytes, limite, &c);
    if (!dados) return feitos_[num] = std::nullopt;
    if (c.teto && limite < teto) return Tamanho{dados->size(), true};
    if ((c.erro || c.teto) && it->second.estado == EstadoParte::Integro) {
      fluxo->cortado = true;
      it->second.estado = EstadoParte::Parcial;
      ++danificados_;
    }
    return feitos_[num] = Tamanho{dados->size(), false};
  }
  std::uint64_t danificados() const { return danificados_; }

 private:
  MapaObjetos& mapa_;
  bool decodificar_;
  std::unordered_map<std::uint64_t, std::optional<Tamanho>> feitos_;
  std::uint64_t danificados_ = 0;
};

}  // namespace

void descrever_paginas(MapaObjetos& mapa, const Documento& doc, std::uint64_t tamanho_arquivo,
                       bool decodificar, Diagnostico& diag, Diario& diario) {
  using nucleo::traduzir;
  Decodificador decodificador(mapa, decodificar);
  std::uint64_t restante = orcamento_conteudo(tamanho_arquivo);
  std::uint64_t alem = 0;
  std::uint64_t i = 0;
  for (const std::uint64_t p : doc.paginas) {
    Parte parte;
    parte.nome = traduzir("pdf-pagina", {{"n", ++i}});
    const auto it = mapa.find(p);
    if (it == mapa.end()) {
      parte.estado = EstadoParte::Perdido;
      parte.observacao = traduzir("pdf-obs-pagina-sumiu");
      diag.partes.push_back(std::move(parte));
      continue;
    }
    const Referencias conteudo = referencias_de(mapa, it->second);
    // Within the budgets, every stream is decoded (once) before the page is judged, so that
    // damage found in it counts; a page past them is not read. Pages are read in order, and once
    // the content budget is spent no later page is read either.
    bool dentro = conteudo.size() <= LIMITE_REFERENCIAS_PAGINA;
    std::uint64_t gasto = 0;
    for (std::size_t k = 0; dentro && k < conteudo.size(); ++k) {
      const auto t = decodificador.tamanho(conteudo[k].first, restante - gasto);
      if (!t) continue;
      if (t->alem_do_orcamento || t->bytes > restante - gasto) {
        dentro = false;
        restante = 0;
      } else {
        gasto += t->bytes;
      }
    }
    if (!dentro) {
      ++alem;
      parte.estado = EstadoParte::NaoConferido;
      parte.observacao = traduzir("pdf-obs-conteudo-limite");
      diag.partes.push_back(std::move(parte));
      continue;
    }
    restante -= gasto;
    std::uint64_t perdidos = 0, parciais = 0, salvos = 0;
    for (const auto& [num, ger] : conteudo) {
      const auto alvo = mapa.find(num);
      if (!presente(mapa, num)) {
        ++perdidos;
      } else if (alvo->second.estado == EstadoParte::Parcial) {
        ++parciais;
      }
      if (alvo != mapa.end()) {
        if (const auto* f = std::get_if<CorpoFluxo>(&alvo->second.corpo)) {
          salvos = somar_saturado(salvos, f->dados.tamanho());
        }
      }
    }
    if (perdidos == 0 && parciais == 0) {
      parte.recuperado = salvos;
    } else if (perdidos < conteudo.size()) {
      parte.estado = EstadoParte::Parcial;
      parte.observacao = traduzir("pdf-obs-conteudo-parcial");
      parte.recuperado = salvos;
    } else {
      parte.estado = EstadoParte::Perdido;
      parte.observacao = traduzir("pdf-obs-conteudo-sumiu");
    }
    diag.partes.push_back(std::move(parte));
  }
  if (decodificador.danificados() > 0) {
    anotar_problema(diag, diario,
                    traduzir("pdf-conteudo-danificado", {{"n", decodificador.danificados()}}));
  }
  if (alem > 0) anotar_problema(diag, diario, traduzir("pdf-conteudo-limite", {{"n", alem}}));
}

}  // namespace tessel::formatos::pdf
