// The pages as parts: each page's content streams found, decoded within the reading budgets and
// judged. A stream whose data breaks off or unpacks past its cap keeps what decodes, as a cut
// stream does; a page past the budgets is not read, exactly as the repair's own check will not
// read it.
#include <unordered_map>

#include "formatos/pdf/dicionarios.hpp"
#include "formatos/pdf/fases.hpp"
#include "formatos/pdf/filtros.hpp"
#include "formatos/pdf/heranca.hpp"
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

// Whether content sets a font (Tf) or draws a named object (Do): operators that name resources.
bool usa_recursos(const std::vector<std::uint8_t>& dados) {
  const Bytes b(dados);
  for (const std::string_view op : {"Tf", "Do"}) {
    std::uint64_t desde = 0;
    while (const auto p = buscar(b, bytes_de_texto(op), desde)) {
      desde = *p + 1;
      const bool antes = *p > 0 && e_delimitador(b[*p - 1]);
      const bool depois = *p + 2 == b.size() || e_delimitador(b[*p + 2]);
      if (antes && depois) return true;
    }
  }
  return false;
}

// Whether decoded content holds what no producer writes between its tokens: page content is text
// outside its strings, comments and inline pictures, so control bytes, zeros or bytes above 0x7E
// there are another file's data or a block zeroed over it (a few stray bytes are tolerated), and a
// keyword of the file's structure is a piece of a file written over it.
bool lixo_no_conteudo(const std::vector<std::uint8_t>& dados) {
  constexpr std::uint64_t TOLERADOS = 8;
  const Bytes b(dados);
  const std::uint64_t n = b.size();
  // An object header or end on a line of its own, even inside what reads as a string (a piece of
  // the file may open a string that swallows it).
  const auto em_linha = [&](std::uint64_t inicio, std::uint64_t fim) {
    return (inicio == 0 || b[inicio - 1] == '\n' || b[inicio - 1] == '\r') &&
           (fim == n || e_delimitador(b[fim]));
  };
  for (auto h = buscar(b, bytes_de_texto("obj")); h; h = buscar(b, bytes_de_texto("obj"), *h + 1)) {
    if (*h >= 3 && como_texto(b.subspan(*h - 3, 3)) == "end" && em_linha(*h - 3, *h + 3)) {
      return true;
    }
    if (const auto inicio = achar_inicio_objeto(b, *h); inicio && em_linha(*inicio, *h + 3)) {
      return true;
    }
  }
  std::uint64_t lixo = 0;
  std::uint64_t p = 0;
  while (p < n && lixo <= TOLERADOS) {
    const std::uint8_t c = b[p];
    if (c == '(') {
      // A literal string: any byte, nested parentheses, escapes.
      std::uint64_t nivel = 0;
      for (; p < n; ++p) {
        if (b[p] == '\\') {
          ++p;
        } else if (b[p] == '(') {
          ++nivel;
        } else if (b[p] == ')' && --nivel == 0) {
          break;
        }
      }
      ++p;
    } else if (c == '%') {
      while (p < n && b[p] != '\r' && b[p] != '\n') ++p;
    } else if (c == 'I' && p + 2 < n && b[p + 1] == 'D' && e_espaco(b[p + 2]) &&
               (p == 0 || e_delimitador(b[p - 1]))) {
      // An inline picture's data runs to an EI between white space.
      std::uint64_t q = p + 3;
      while (q + 2 < n && !(e_espaco(b[q - 1]) && b[q] == 'E' && b[q + 1] == 'I' &&
                            (q + 2 == n || e_delimitador(b[q + 2])))) {
        ++q;
      }
      p = q + 2;
    } else if (!e_delimitador(c) && c >= 0x21 && c <= 0x7E && (p == 0 || e_delimitador(b[p - 1]))) {
      // A token: the file's own structure (object headers and ends, references, tables) is never
      // content, so it can only be a piece of the file written where content was.
      const std::uint64_t fim = fim_do_token(b, p);
      const std::string_view t = como_texto(b.subspan(p, fim - p));
      for (const std::string_view estrutura :
           {"obj", "endobj", "stream", "endstream", "R", "xref", "trailer", "startxref"}) {
        if (t == estrutura) lixo = TOLERADOS + 1;
      }
      p = fim;
    } else {
      const bool texto =
          c == 0x09 || c == 0x0A || c == 0x0C || c == 0x0D || (c >= 0x20 && c <= 0x7E);
      if (!texto) ++lixo;
      ++p;
    }
  }
  return lixo > TOLERADOS;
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
    bool usa_recursos = false;  // sets a font or draws an object: it needs /Resources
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
    if (c.teto && limite < teto) return Tamanho{dados->size(), true, false};
    if ((c.erro || c.teto) && it->second.estado == EstadoParte::Integro) {
      fluxo->cortado = true;
      it->second.estado = EstadoParte::Parcial;
      ++danificados_;
    } else if (it->second.estado == EstadoParte::Integro && lixo_no_conteudo(*dados)) {
      // Kept as it stands (readers skip what they cannot parse), and not whole.
      it->second.estado = EstadoParte::Parcial;
      it->second.obs = nucleo::traduzir("pdf-obs-fluxo-sobreposto");
      ++danificados_;
    }
    return feitos_[num] = Tamanho{dados->size(), false, usa_recursos(*dados)};
  }
  std::uint64_t danificados() const { return danificados_; }

 private:
  MapaObjetos& mapa_;
  bool decodificar_;
  std::unordered_map<std::uint64_t, std::optional<Tamanho>> feitos_;
  std::uint64_t danificados_ = 0;
};

// Whether a page's resources reach an object that is gone (a stand-in "null" now) or was kept only
// in part: a font, a picture or a form the page draws with. Every stream reached (a picture, a font
// program, a character map, a form's content) is decoded to its end, and one that does not decode
// whole becomes a cut stream keeping what decodes. Every object is judged once, however many pages
// share it; the walk follows the references of dictionaries and arrays, never into another page or
// the page tree, and uses a stack of its own.
class Recursos {
 public:
  Recursos(MapaObjetos& mapa, bool decodificar, std::uint64_t orcamento)
      : mapa_(mapa), decodificar_(decodificar), orcamento_(orcamento) {}

  bool danificado(Bytes valor) {
    bool dano = false;
    for (const auto& [num, ger] : coletar_referencias(valor)) {
      dano = alcanca_dano(num) || dano;
    }
    return dano;
  }
  std::uint64_t fluxos_danificados() const { return danificados_; }

 private:
  enum class Marca : std::uint8_t { Aberto, Sao, Danificado };

  bool dano_proprio(std::uint64_t num) {
    if (!presente(mapa_, num)) return true;
    ObjetoPdf& o = mapa_.at(num);
    if (o.estado == EstadoParte::Parcial || o.estado == EstadoParte::ComErros) return true;
    auto* fluxo = std::get_if<CorpoFluxo>(&o.corpo);
    if (!decodificar_ || !fluxo || o.estado != EstadoParte::Integro) return false;
    if (conferir_fluxo(*fluxo, orcamento_) != LeituraFluxo::Danificada) return false;
    fluxo->cortado = true;
    o.estado = EstadoParte::Parcial;
    ++danificados_;
    return true;
  }

  bool alcanca_dano(std::uint64_t raiz) {
    struct Quadro {
      std::uint64_t num;
      std::vector<std::uint64_t> filhos;
      std::size_t proximo = 0;
      bool dano = false;
    };
    std::vector<Quadro> pilha;
    const auto abrir = [&](std::uint64_t num) -> std::optional<bool> {
      if (const auto it = marcas_.find(num); it != marcas_.end()) {
        return it->second == Marca::Danificado;  // one still open (a loop) counts as sound
      }
      if (!presente(mapa_, num)) {
        marcas_[num] = Marca::Danificado;
        return true;
      }
      // A damaged object's kids are walked too: a form kept in part still draws with pictures.
      const bool proprio = dano_proprio(num);
      const ObjetoPdf& o = mapa_.at(num);
      const auto tipo = tipo_do_objeto(o);
      if (tipo == "Page" || tipo == "Pages") {
        marcas_[num] = proprio ? Marca::Danificado : Marca::Sao;
        return proprio;
      }
      marcas_[num] = Marca::Aberto;
      Quadro q{num, {}, 0, proprio};
      for (const auto& [k, g] : coletar_referencias(texto_dicionario(o).bytes)) {
        q.filhos.push_back(k);
      }
      pilha.push_back(std::move(q));
      return std::nullopt;
    };
    if (const auto r = abrir(raiz)) return *r;
    while (!pilha.empty()) {
      Quadro& topo = pilha.back();
      // Every kid is walked even once damage is found, so that every stream reached is judged.
      if (topo.proximo == topo.filhos.size()) {
        const bool dano = topo.dano;
        marcas_[topo.num] = dano ? Marca::Danificado : Marca::Sao;
        pilha.pop_back();
        if (!pilha.empty() && dano) pilha.back().dano = true;
        continue;
      }
      const std::uint64_t filho = topo.filhos[topo.proximo++];
      const std::size_t i = pilha.size() - 1;
      if (const auto r = abrir(filho); r && *r) pilha[i].dano = true;  // a push moves `topo`
    }
    return marcas_[raiz] == Marca::Danificado;
  }

  MapaObjetos& mapa_;
  bool decodificar_;
  std::uint64_t orcamento_;
  std::uint64_t danificados_ = 0;
  std::unordered_map<std::uint64_t, Marca> marcas_;
};

// The /Resources a page draws with: its own, else what its ancestors hand down.
std::optional<Bytes> recursos_da_pagina(const ObjetoPdf& pagina, Heranca& heranca) {
  const Bytes texto = texto_dicionario(pagina).bytes;
  if (const auto dic = ler_dicionario_do_texto(texto)) {
    if (const auto proprio = valor_da_chave(*dic, texto, "Resources")) return proprio;
  }
  constexpr std::size_t RECURSOS = 1;
  static_assert(HERDADAS[RECURSOS] == "Resources");
  return heranca.do_pai(pagina)[RECURSOS];
}

}  // namespace

void descrever_paginas(MapaObjetos& mapa, const Documento& doc, std::uint64_t tamanho_arquivo,
                       bool decodificar, Diagnostico& diag, Diario& diario) {
  using nucleo::traduzir;
  Decodificador decodificador(mapa, decodificar);
  std::uint64_t restante = orcamento_conteudo(tamanho_arquivo);
  std::uint64_t alem = 0;
  std::uint64_t i = 0;
  Recursos recursos(mapa, decodificar, orcamento_recursos(tamanho_arquivo));
  Heranca heranca(mapa);
  // A page the surviving tree names and the file no longer holds is a lost part in its place.
  auto perdida = doc.perdidas.begin();
  const auto perder_ate = [&](std::uint64_t antes) {
    for (; perdida != doc.perdidas.end() && *perdida <= antes; ++perdida) {
      Parte parte;
      parte.nome = traduzir("pdf-pagina", {{"n", ++i}});
      parte.estado = EstadoParte::Perdido;
      parte.observacao = traduzir("pdf-obs-pagina-sumiu");
      diag.partes.push_back(std::move(parte));
    }
  };
  for (std::uint64_t j = 0; j < doc.paginas.size(); ++j) {
    perder_ate(j);
    const std::uint64_t p = doc.paginas[j];
    Parte parte;
    parte.nome = traduzir("pdf-pagina", {{"n", ++i}});
    const auto it = mapa.find(p);
    // A blank page standing in for one the file lost.
    if (it == mapa.end() || it->second.estado == EstadoParte::Gerado) {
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
    bool usa_recursos = false;
    std::uint64_t gasto = 0;
    for (std::size_t k = 0; dentro && k < conteudo.size(); ++k) {
      const auto t = decodificador.tamanho(conteudo[k].first, restante - gasto);
      if (!t) continue;
      if (t->alem_do_orcamento || t->bytes > restante - gasto) {
        dentro = false;
        restante = 0;
      } else {
        gasto += t->bytes;
        usa_recursos = usa_recursos || t->usa_recursos;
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
    // The page's own dictionary kept only in part, or a font, picture or form it draws with gone
    // or kept in part: what it shows is not whole.
    const auto proprios = recursos_da_pagina(it->second, heranca);
    // A page whose content names fonts or objects and that has no /Resources lost them.
    // So is a page whose own dictionary names an object that is gone.
    const auto cita_perdido = [&] {
      for (const auto& [ref, ger] : coletar_referencias(texto_dicionario(it->second).bytes)) {
        if (!presente(mapa, ref)) return true;
      }
      return false;
    };
    const bool resto_danificado = it->second.estado == EstadoParte::ComErros ||
                                  (proprios ? recursos.danificado(*proprios) : usa_recursos) ||
                                  cita_perdido();
    if (perdidos == 0 && parciais == 0 && !resto_danificado) {
      parte.recuperado = salvos;
    } else if (perdidos == 0 || perdidos < conteudo.size()) {
      parte.estado = EstadoParte::Parcial;
      parte.observacao = traduzir("pdf-obs-conteudo-parcial");
      parte.recuperado = salvos;
    } else {
      parte.estado = EstadoParte::Perdido;
      parte.observacao = traduzir("pdf-obs-conteudo-sumiu");
    }
    diag.partes.push_back(std::move(parte));
  }
  perder_ate(UINT64_MAX);
  if (decodificador.danificados() > 0) {
    anotar_problema(diag, diario,
                    traduzir("pdf-conteudo-danificado", {{"n", decodificador.danificados()}}));
  }
  if (recursos.fluxos_danificados() > 0) {
    anotar_problema(diag, diario,
                    traduzir("pdf-recursos-danificados", {{"n", recursos.fluxos_danificados()}}));
  }
  if (alem > 0) anotar_problema(diag, diario, traduzir("pdf-conteudo-limite", {{"n", alem}}));
}

}  // namespace tessel::formatos::pdf
