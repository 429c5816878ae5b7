// The document made whole again: trailer values found anywhere in the file, the catalog, the page
// tree checked or rebuilt from the pages found, and an empty object for every missing one.
#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "formatos/pdf/dicionarios.hpp"
#include "formatos/pdf/fases.hpp"
#include "formatos/pdf/filtros.hpp"
#include "formatos/pdf/heranca.hpp"
#include "formatos/pdf/lexico.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

std::string referencia(std::uint64_t num, std::uint64_t geracao) {
  return std::to_string(num) + " " + std::to_string(geracao) + " R";
}

// Every start of `agulha` in the file, in order.
std::vector<std::uint64_t> ocorrencias(Bytes d, std::string_view agulha) {
  std::vector<std::uint64_t> r;
  std::uint64_t desde = 0;
  while (const auto p = buscar(d, bytes_de_texto(agulha), desde)) {
    r.push_back(*p);
    desde = *p + 1;
  }
  return r;
}

std::vector<std::uint64_t> candidatos_trailer(Bytes d) {
  std::vector<std::uint64_t> candidatos;
  for (const std::uint64_t t : ocorrencias(d, "trailer")) {
    const std::uint64_t p = pular_espacos(d, t + 7);
    if (comeca_com(d, p, bytes_de_texto("<<"))) candidatos.push_back(p);
  }
  // The nearest `<` before each "/XRef", found in one forward pass over the file.
  std::optional<std::uint64_t> ultimo_menor;
  std::uint64_t varrido = 0;
  for (const std::uint64_t x : ocorrencias(d, "/XRef")) {
    if (x > varrido) {
      const void* achado = ::memrchr(d.data() + varrido, '<', x - varrido);
      if (achado) ultimo_menor = static_cast<const std::uint8_t*>(achado) - d.data();
      varrido = x;
    }
    if (ultimo_menor && *ultimo_menor > 0 && d[*ultimo_menor - 1] == '<') {
      candidatos.push_back(*ultimo_menor - 1);
    }
  }
  std::sort(candidatos.begin(), candidatos.end());
  candidatos.erase(std::unique(candidatos.begin(), candidatos.end()), candidatos.end());
  return candidatos;
}

std::optional<std::uint64_t> numero_referido(Bytes valor) {
  const auto ref = ler_referencia(valor);
  if (!ref) return std::nullopt;
  return ref->first;
}

// A dictionary text with its edits made, put back into the object.
void trocar_no_objeto(ObjetoPdf& o, const DicionarioPdf& dic, const std::vector<Troca>& trocas) {
  Texto novo = Texto::proprio(trocar_valores(texto_dicionario(o).bytes, dic, trocas));
  o.pacote.reset();  // changed: it is written out on its own
  if (auto* f = std::get_if<CorpoFluxo>(&o.corpo)) {
    f->dicionario = std::move(novo);
  } else {
    std::get<CorpoSimples>(o.corpo).bytes = std::move(novo);
  }
}

// A page-tree root that survives without a catalog naming it: a /Pages node whose /Parent is not a
// /Pages node of the map; of several, the one that says it holds the most pages, then the later.
std::optional<std::uint64_t> raiz_sobrevivente(const MapaObjetos& mapa) {
  const ObjetoPdf* melhor = nullptr;
  std::uint64_t melhor_contagem = 0;
  for (const auto& [num, o] : mapa) {
    if (tipo_do_objeto(o) != "Pages") continue;
    const Bytes texto = texto_dicionario(o).bytes;
    const auto dic = ler_dicionario_do_texto(texto);
    if (!dic) continue;
    if (const auto pai = valor_da_chave(*dic, texto, "Parent")) {
      if (const auto n = numero_referido(*pai)) {
        const auto it = mapa.find(*n);
        if (it != mapa.end() && tipo_do_objeto(it->second) == "Pages") continue;
      }
    }
    const std::uint64_t contagem = inteiro_da_chave(*dic, texto, "Count").value_or(0);
    if (!melhor || contagem > melhor_contagem ||
        (contagem == melhor_contagem && o.inicio >= melhor->inicio)) {
      melhor = &o;
      melhor_contagem = contagem;
    }
  }
  if (!melhor) return std::nullopt;
  return melhor->num;
}

// Where the pages the surviving tree names and the file no longer holds stood: one for every kid
// that is gone, or, when the root says how many pages it holds, as many as the pages kept fall
// short of that (the kids of a lost node are not known one by one); those past the known places
// go at the end. A tree that names no missing kid loses nothing, whatever its /Count says. No
// file names more pages than it has bytes for a reference to each.
std::vector<std::uint64_t> paginas_perdidas(const PaginasPercorridas& p, std::uint64_t mantidas,
                                            std::uint64_t tamanho_arquivo) {
  if (p.faltando.empty()) return {};
  std::uint64_t n = p.faltando.size();
  if (p.contagem_raiz) n = *p.contagem_raiz > mantidas ? *p.contagem_raiz - mantidas : 0;
  n = std::min(n, tamanho_arquivo / 6);
  std::vector<std::uint64_t> posicoes;
  for (std::uint64_t i = 0; i < n; ++i) {
    posicoes.push_back(i < p.faltando.size() ? p.faltando[i] : mantidas);
  }
  return posicoes;
}

// A page whose /Parent is a node of the file, read whole, that does not name it among its kids:
// a page of another file (a block of it written over this one) that only shares a number with a
// node here. A node that was damaged, or names a kid that is gone, may have lost the reference to
// it, and proves nothing.
bool renegada(const MapaObjetos& mapa, const ObjetoPdf& pagina) {
  const Bytes texto = texto_dicionario(pagina).bytes;
  const auto dic = ler_dicionario_do_texto(texto);
  if (!dic) return false;
  const auto valor = valor_da_chave(*dic, texto, "Parent");
  const auto pai = valor ? numero_referido(*valor) : std::nullopt;
  if (!pai) return false;
  const auto it = mapa.find(*pai);
  if (it == mapa.end() || it->second.estado != EstadoParte::Integro ||
      tipo_do_objeto(it->second) != "Pages") {
    return false;
  }
  const Bytes texto_pai = texto_dicionario(it->second).bytes;
  const auto dic_pai = ler_dicionario_do_texto(texto_pai);
  if (!dic_pai) return false;
  const auto kids = valor_da_chave(*dic_pai, texto_pai, "Kids");
  if (!kids) return false;
  for (const auto& [ref, ger] : coletar_referencias(*kids)) {
    if (ref == pagina.num) return false;
    const auto kid = mapa.find(ref);
    if (kid == mapa.end()) return false;
    const auto tipo = tipo_do_objeto(kid->second);
    if (tipo != "Page" && tipo != "Pages") return false;
  }
  return true;
}

std::uint64_t geracao_de(const MapaObjetos& mapa, std::uint64_t num) {
  const auto it = mapa.find(num);
  return it == mapa.end() ? 0 : it->second.geracao;
}

}  // namespace

TrailerPdf achar_trailer(Bytes d) {
  TrailerPdf t;
  const auto candidatos = candidatos_trailer(d);
  // A trailer is read up to the next candidate first (reading each one over the rest of the file
  // would read crafted input once per candidate); one that holds the next one, as a dictionary
  // holds an inner one, reads on at the cost of a budget as large as the file.
  std::uint64_t folga = d.size();
  for (std::size_t i = 0; i < candidatos.size(); ++i) {
    const std::uint64_t fim = i + 1 < candidatos.size() ? candidatos[i + 1] : d.size();
    const auto dic = ler_dicionario_ate(d, candidatos[i], fim, folga);
    if (!dic) continue;
    if (const auto v = valor_da_chave(*dic, d, "Root")) {
      if (const auto n = numero_referido(*v)) t.raiz = n;
    }
    if (const auto v = valor_da_chave(*dic, d, "Info")) {
      if (const auto n = numero_referido(*v)) t.info = n;
    }
    if (const auto v = valor_da_chave(*dic, d, "ID")) t.id = Texto::da_vista(*v);
    if (const auto v = valor_da_chave(*dic, d, "Encrypt")) t.encrypt = Texto::da_vista(*v);
  }
  return t;
}

ObjetoPdf objeto_gerado(std::uint64_t num, std::string corpo, std::string obs) {
  ObjetoPdf o;
  o.num = num;
  o.comprimento = corpo.size();
  o.corpo = CorpoSimples{Texto::proprio(corpo)};
  o.inicio = UINT64_MAX;
  o.estado = EstadoParte::Gerado;
  o.obs = std::move(obs);
  return o;
}

std::optional<Documento> montar_documento(MapaObjetos& mapa, const TrailerPdf& trailer,
                                          std::uint64_t tamanho_arquivo, ExamePdf& exame,
                                          Diagnostico& diag, Diario& diario) {
  using nucleo::traduzir;
  Documento doc;
  if (trailer.raiz) {
    const auto it = mapa.find(*trailer.raiz);
    if (it != mapa.end() && tipo_do_objeto(it->second) == "Catalog") doc.catalogo = it->first;
  }
  if (!doc.catalogo) {
    const ObjetoPdf* melhor = nullptr;
    for (const auto& [num, o] : mapa) {
      if (tipo_do_objeto(o) != "Catalog") continue;
      if (!melhor || o.inicio > melhor->inicio ||
          (o.inicio == melhor->inicio && o.num > melhor->num)) {
        melhor = &o;
      }
    }
    if (melhor) {
      doc.catalogo = melhor->num;
      registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO, traduzir("pdf-catalogo-varredura"));
    }
  }
  std::vector<std::uint64_t> achadas;
  for (const auto& [num, o] : mapa) {
    if (tipo_do_objeto(o) == "Page" || pagina_sem_tipo(o)) achadas.push_back(num);
  }

  const auto raiz_catalogo = doc.catalogo ? ref_paginas(mapa, *doc.catalogo) : std::nullopt;
  const auto raiz = raiz_catalogo ? raiz_catalogo : raiz_sobrevivente(mapa);
  PaginasPercorridas percorridas;
  if (raiz) percorridas = percorrer_paginas(mapa, *raiz);
  const bool sadia = raiz_catalogo && percorridas.quebrados == 0 && !percorridas.paginas.empty();
  if (!sadia) {
    if (achadas.empty()) {
      concluir(diag, diario, Veredito::Irrecuperavel, traduzir("pdf-sem-paginas"));
      return std::nullopt;
    }
    std::vector<std::uint64_t> ordem = percorridas.paginas;
    std::unordered_set<std::uint64_t> na_ordem(ordem.begin(), ordem.end());
    for (const std::uint64_t p : achadas) {
      if (renegada(mapa, mapa.at(p))) continue;
      if (na_ordem.insert(p).second) ordem.push_back(p);
    }
    doc.perdidas = paginas_perdidas(percorridas, ordem.size(), tamanho_arquivo);
    // New objects take numbers past every one the file holds or names: a number a reference
    // still names stands for an object that was lost, not for the new root.
    std::uint64_t maior = mapa.rbegin()->first;
    for (const auto& [num, o] : mapa) {
      for (const auto& [ref, ger] : coletar_referencias(texto_dicionario(o).bytes)) {
        maior = std::max(maior, ref);
      }
    }
    const std::uint64_t nova_raiz = maior + 1;
    // A page the tree names and the file lost keeps its place in the copy as a blank page, so
    // that the pages after it keep their numbers (one past the last page kept only when the file
    // still holds its object, unreadable as a page); the answer counts it as lost. Pages found
    // outside the tree may be those very pages, named by a reference damage changed: as many
    // blanks fewer.
    std::uint64_t em_branco = 0;
    while (em_branco < std::min<std::uint64_t>(doc.perdidas.size(), percorridas.faltando.size()) &&
           (doc.perdidas[em_branco] < percorridas.paginas.size() ||
            exame.numeros_achados.contains(percorridas.numeros_faltando[em_branco]))) {
      ++em_branco;
    }
    const std::uint64_t achadas_fora = ordem.size() - percorridas.paginas.size();
    em_branco = em_branco > achadas_fora ? em_branco - achadas_fora : 0;
    doc.em_branco = em_branco;
    std::vector<std::uint64_t> brancas;
    for (std::uint64_t i = 0; i < em_branco; ++i) brancas.push_back(nova_raiz + 2 + i);
    for (std::uint64_t i = em_branco; i > 0; --i) {
      const std::uint64_t lugar = std::min<std::uint64_t>(doc.perdidas[i - 1], ordem.size());
      ordem.insert(ordem.begin() + static_cast<std::ptrdiff_t>(lugar), brancas[i - 1]);
    }
    doc.perdidas.erase(doc.perdidas.begin(),
                       doc.perdidas.begin() + static_cast<std::ptrdiff_t>(em_branco));
    // Their size: the first kept page's.
    std::optional<std::string> caixa;
    // What each page took from its old ancestors is written into it before it changes parent;
    // every edit is worked out before any page text is replaced.
    std::vector<std::pair<ObjetoPdf*, std::vector<Troca>>> edicoes;
    {
      Heranca heranca(mapa);
      for (const std::uint64_t p : ordem) {
        const auto it = mapa.find(p);
        if (it == mapa.end()) continue;
        const auto dic = dicionario_do_objeto(it->second);
        if (!dic) continue;
        std::vector<Troca> trocas{{"Parent", referencia(nova_raiz, 0)}};
        if (tipo_do_objeto(it->second) != "Page") trocas.push_back({"Type", "/Page"});
        const auto& herdados = heranca.do_pai(it->second);
        if (!caixa) {
          if (const auto propria =
                  valor_da_chave(*dic, texto_dicionario(it->second).bytes, "MediaBox")) {
            caixa = std::string(como_texto(*propria));
          } else if (herdados[0]) {
            caixa = std::string(como_texto(*herdados[0]));
          }
        }
        for (std::size_t k = 0; k < herdados.size(); ++k) {
          if (herdados[k] && !entrada_da_chave(*dic, HERDADAS[k])) {
            trocas.push_back({HERDADAS[k], std::string(como_texto(*herdados[k]))});
          }
        }
        edicoes.emplace_back(&it->second, std::move(trocas));
      }
    }
    for (auto& [pagina, trocas] : edicoes) {
      trocar_no_objeto(*pagina, *dicionario_do_objeto(*pagina), trocas);
    }
    // The old tree's nodes go: the new root takes their place, and a broken one (a loop, a
    // garbled /Count) would only be read again by whoever checks every object of the copy.
    std::erase_if(mapa, [](const auto& par) { return tipo_do_objeto(par.second) == "Pages"; });
    std::string kids;
    for (const std::uint64_t p : ordem) {
      if (!kids.empty()) kids += ' ';
      kids += referencia(p, geracao_de(mapa, p));
    }
    for (const std::uint64_t b : brancas) {
      mapa.emplace(b, objeto_gerado(b,
                                    "<< /Type /Page /Parent " + referencia(nova_raiz, 0) +
                                        " /MediaBox " + caixa.value_or("[0 0 612 792]") + " >>",
                                    traduzir("pdf-obs-pagina-sumiu")));
    }
    mapa.emplace(nova_raiz, objeto_gerado(nova_raiz,
                                          "<< /Type /Pages /Kids [" + kids + "] /Count " +
                                              std::to_string(ordem.size()) + " >>",
                                          traduzir("estado-refeito")));
    if (doc.catalogo) {
      ObjetoPdf& cat = mapa.at(*doc.catalogo);
      if (const auto dic = dicionario_do_objeto(cat)) {
        trocar_no_objeto(cat, *dic, {{"Pages", referencia(nova_raiz, 0)}});
      }
    } else {
      const std::uint64_t num = nova_raiz + 1;
      mapa.emplace(
          num, objeto_gerado(num, "<< /Type /Catalog /Pages " + referencia(nova_raiz, 0) + " >>",
                             traduzir("estado-refeito")));
      doc.catalogo = num;
      anotar_problema(diag, diario, traduzir("pdf-catalogo-refeito"));
    }
    anotar_problema(diag, diario, traduzir("pdf-arvore-refeita", {{"n", ordem.size()}}));
    exame.arvore_refeita = true;
  }
  if (const auto r = ref_paginas(mapa, *doc.catalogo)) {
    doc.paginas = percorrer_paginas(mapa, *r).paginas;
  }
  return doc;
}

void tapar_buracos(MapaObjetos& mapa, Diagnostico& diag, Diario& diario) {
  using nucleo::traduzir;
  std::set<std::uint64_t> buracos;
  for (const auto& [num, o] : mapa) {
    for (const auto& [ref, ger] : coletar_referencias(texto_dicionario(o).bytes)) {
      if (!mapa.contains(ref)) buracos.insert(ref);
    }
  }
  for (const std::uint64_t b : buracos) {
    mapa.emplace(b, objeto_gerado(b, "null", traduzir("pdf-obs-trocado-vazio")));
  }
  if (!buracos.empty()) {
    anotar_problema(diag, diario, traduzir("pdf-buracos", {{"n", buracos.size()}}));
  }
}

void contar_conteudos_orfaos(const MapaObjetos& mapa, bool decodificar, Documento& doc) {
  std::unordered_set<std::uint64_t> citados;
  for (const auto& [num, o] : mapa) {
    for (const auto& [ref, ger] : coletar_referencias(texto_dicionario(o).bytes)) {
      if (ref != num) citados.insert(ref);
    }
  }
  // Keys that say a stream is something other than a page's content: a picture, a form, a font
  // program, a colour profile, a function, metadata, a linearized file's hint tables (/S), which
  // nothing cites by reference...
  constexpr std::string_view OUTROS[] = {
      "Type",         "Subtype",     "Length1",     "Length2", "Length3",
      "FunctionType", "ShadingType", "PatternType", "N",       "S"};
  std::uint64_t orfaos = 0;
  for (const auto& [num, o] : mapa) {
    const auto* f = std::get_if<CorpoFluxo>(&o.corpo);
    if (!f || o.estado == EstadoParte::Gerado || citados.contains(num)) continue;
    const Bytes texto = f->dicionario.bytes;
    const auto dic = ler_dicionario_do_texto(texto);
    if (!dic) continue;
    if (std::any_of(std::begin(OUTROS), std::end(OUTROS),
                    [&](std::string_view k) { return entrada_da_chave(*dic, k) != nullptr; })) {
      continue;
    }
    if (decodificar) {
      // A character map or a font program of a lost font has no type of its own either.
      constexpr std::uint64_t INICIO = 4096;
      const auto inicio = aplicar_filtros(ler_filtros(texto, *dic), f->dados.bytes, INICIO);
      if (inicio) {
        const std::string_view v(reinterpret_cast<const char*>(inicio->data()), inicio->size());
        if (v.find("begincmap") != std::string_view::npos || v.starts_with("%!")) continue;
      }
    }
    ++orfaos;
  }
  while (doc.perdidas.size() + doc.em_branco < orfaos) doc.perdidas.push_back(doc.paginas.size());
}

void contar_paginas_declaradas(std::uint64_t declaradas, std::uint64_t tamanho_arquivo,
                               Documento& doc) {
  declaradas = std::min(declaradas, tamanho_arquivo / 6);
  while (doc.paginas.size() + doc.perdidas.size() < declaradas) {
    doc.perdidas.push_back(doc.paginas.size());
  }
}

void somar_bytes(const MapaObjetos& mapa, Diagnostico& diag) {
  for (const auto& [num, o] : mapa) {
    diag.bytes_esperados = somar_saturado(diag.bytes_esperados, o.comprimento);
    std::uint64_t salvo = 0;
    switch (o.estado) {
      case EstadoParte::ComErros:
      case EstadoParte::Parcial:
        if (const auto* f = std::get_if<CorpoFluxo>(&o.corpo)) {
          salvo = f->dados.tamanho();
        } else {
          salvo = std::get<CorpoSimples>(o.corpo).bytes.tamanho();
        }
        break;
      case EstadoParte::Integro:
      case EstadoParte::Gerado: salvo = o.comprimento; break;
      default: break;
    }
    diag.bytes_recuperados = somar_saturado(diag.bytes_recuperados, salvo);
  }
}

void concluir_pdf(const ExamePdf& exame, const Documento& doc, Diagnostico& diag, Diario& diario) {
  using nucleo::traduzir;
  const Contagem c = contar_partes(diag.partes);
  // Every page the file names, the lost ones included.
  const std::uint64_t paginas = diag.partes.size();
  // The share is in pages: those the file names, and those read whole (the check of the copy can
  // only lower the second).
  diag.medida = Medida{paginas, c.integros};
  if (doc.paginas.empty()) {
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("pdf-concl-nenhuma"));
  } else if (c.nao_conferidos > 0) {
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("pdf-concl-parcial-limite", {{"integras", c.integros},
                                                   {"total", paginas},
                                                   {"parciais", c.parciais},
                                                   {"perdidas", c.perdidos},
                                                   {"alem", c.nao_conferidos}}));
  } else if (c.com_erros + c.parciais + c.perdidos > 0) {
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("pdf-concl-parcial", {{"integras", c.integros},
                                            {"total", paginas},
                                            {"parciais", c.parciais},
                                            {"perdidas", c.perdidos}}));
  } else if (exame.cabecalho_achado && exame.cabecalho_no_inicio && exame.xref_conferida &&
             exame.problemas_varredura == 0 && !exame.arvore_refeita &&
             exame.outro_documento == 0) {
    concluir(diag, diario, Veredito::Saudavel,
             traduzir("pdf-concl-saudavel", {{"total", paginas}}));
  } else {
    concluir(diag, diario, Veredito::Reparavel,
             traduzir("pdf-concl-reparavel", {{"total", paginas}}));
  }
}

}  // namespace tessel::formatos::pdf
