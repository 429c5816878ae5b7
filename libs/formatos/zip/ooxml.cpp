// Phases 8 and 9 of the zip engine: cut XML closed, and the Office package made whole again.
#include "formatos/zip/ooxml.hpp"

#include <algorithm>
#include <unordered_set>

#include "formatos/nomes.hpp"
#include "formatos/xml/fechar_xml.hpp"
#include "formatos/zip/fases.hpp"
#include "formatos/zip/leitura.hpp"
#include "formatos/zip/nome_entrada.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

using nucleo::traduzir;

// Parts held in memory whole are at most this large (after inflation), and so are all the ready
// bytes of one package together: a few kilobytes of crafted deflate data can stand for hundreds
// of megabytes of XML, and a package may hold many such parts.
constexpr std::uint64_t LIMITE_PARTE = 0x0FFFFFFF;
constexpr std::uint64_t LIMITE_PRONTOS = 0x0FFFFFFF;

bool cabe_nos_prontos(std::uint64_t n, std::uint64_t prontos) {
  return prontos <= LIMITE_PRONTOS && n <= LIMITE_PRONTOS - prontos;
}

std::uint64_t bytes_prontos(const DiagnosticoZip& diag) {
  std::uint64_t total = 0;
  for (const auto& item : diag.itens) total += item.pronto ? item.pronto->size() : 0;
  return total;
}

constexpr std::string_view CONTENT_TYPES = "[Content_Types].xml";
constexpr std::string_view RELS_PACOTE = "_rels/.rels";

bool presente(EstadoParte e) {
  return e == EstadoParte::Integro || e == EstadoParte::ComErros || e == EstadoParte::Parcial;
}

std::optional<std::vector<std::uint8_t>> inflar(Bytes dados, const ItemZip& item) {
  auto m = ler_item_memoria(dados, item.metodo, item.inicio_dados, item.fim_dados,
                            item.dados_completos, LIMITE_PARTE);
  if (!m) return std::nullopt;
  return std::move(m->bytes);
}

std::string_view como_texto(const std::vector<std::uint8_t>& b) {
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// The names a reference may match: each present part by its URI key and, when the name holds
// something that does not decode, by its bytes in lower case.
class NomesPresentes {
 public:
  explicit NomesPresentes(const std::vector<std::string>& nomes) {
    for (const auto& n : nomes) {
      if (auto chave = chave_de_parte(n)) chaves_.insert(std::move(*chave));
      chaves_.insert(minusculo(n));
    }
  }

  // Whether a resolved reference names a present part. When the reference cannot be read with
  // certainty it counts as present: a part is called lost only when surely so.
  bool tem(std::string_view referencia) const {
    const auto chave = chave_de_parte(referencia);
    if (!chave) return true;
    return chaves_.contains(*chave) || chaves_.contains(minusculo(referencia));
  }

 private:
  static std::string minusculo(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return r;
  }
  std::unordered_set<std::string> chaves_;
};

// Whether a relationship or Override element stays: only one whose target is surely a lost part
// goes.
bool elemento_fica(std::string_view elemento, bool tipos, std::string_view base,
                   const NomesPresentes& presentes) {
  if (tipos) {
    const auto parte = valor_atributo(elemento, "PartName");
    if (!parte) return true;
    std::string_view nome = *parte;
    while (nome.starts_with('/')) nome.remove_prefix(1);
    if (nome.empty()) return true;
    return presentes.tem(nome);
  }
  if (const auto modo = valor_atributo(elemento, "TargetMode"); modo && *modo == "External")
    return true;
  const auto alvo = valor_atributo(elemento, "Target");
  if (!alvo) return true;
  std::string_view valor = *alvo;
  valor = valor.substr(0, valor.find('#'));
  if (valor.empty()) return true;
  // A target with a scheme or a query is not a part name of this package.
  const std::size_t dois_pontos = valor.find(':');
  if (dois_pontos != std::string_view::npos && valor.find('/') > dois_pontos) return true;
  if (valor.find('?') != std::string_view::npos || valor.find('\\') != std::string_view::npos)
    return true;
  const std::string resolvido = resolver_alvo(base, valor);
  if (resolvido.empty()) return true;
  return presentes.tem(resolvido);
}

// The text without the Override or Relationship elements that name lost parts; the number
// removed. Every other byte is kept as it is.
std::pair<std::vector<std::uint8_t>, std::uint64_t> sem_referencias_perdidas(
    const std::vector<std::uint8_t>& texto, bool tipos, std::string_view base,
    const NomesPresentes& presentes) {
  const std::string_view t = como_texto(texto);
  const std::string_view abertura = tipos ? "<Override" : "<Relationship ";
  const std::string_view fechamento = tipos ? "</Override>" : "</Relationship>";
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
    if (t[gt - 1] != '/') {
      if (const std::size_t f = t.find(fechamento, gt + 1); f != std::string_view::npos)
        fim = f + fechamento.size();
    }
    const std::string elemento =
        utf8_com_substituicao(std::span(texto).subspan(inicio, fim - inicio));
    if (!elemento_fica(elemento, tipos, base, presentes)) {
      novo.insert(novo.end(), texto.begin() + copiado, texto.begin() + inicio);
      copiado = fim;
      ++removidos;
    }
    pos = fim;
  }
  novo.insert(novo.end(), texto.begin() + copiado, texto.end());
  return {std::move(novo), removidos};
}

// The folder a relationships part's targets are relative to.
std::string base_de(std::string_view nome) {
  const std::size_t rels = nome.find("_rels/");
  return std::string(rels == std::string_view::npos ? nome : nome.substr(0, rels));
}

void remover_referencias(DiagnosticoZip& diag, Bytes dados, Diario& diario,
                         const NomesPresentes& presentes) {
  std::uint64_t prontos = bytes_prontos(diag);
  for (auto& item : diag.itens) {
    const bool tipos = item.nome == CONTENT_TYPES;
    if (!tipos && !item.nome.ends_with(".rels")) continue;
    if (item.estado != EstadoParte::Integro && item.estado != EstadoParte::Parcial) continue;

    std::vector<std::uint8_t> texto;
    if (item.pronto) {
      texto = std::move(*item.pronto);
      item.pronto.reset();
      prontos -= texto.size();
    } else if (!cabe_nos_prontos(item.salvo, prontos)) {
      continue;
    } else if (auto inflado = inflar(dados, item)) {
      texto = std::move(*inflado);
    } else {
      continue;
    }
    auto [novo, removidos] = sem_referencias_perdidas(texto, tipos, base_de(item.nome), presentes);
    if (removidos > 0) {
      registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
                traduzir("zip-referencias-perdidas", {{"nome", item.nome}, {"n", removidos}}));
      item.observacao = traduzir("zip-obs-referencias", {{"n", removidos}});
      prontos += novo.size();
      item.pronto = std::move(novo);
    } else if (item.estado == EstadoParte::Parcial) {
      prontos += texto.size();
      item.pronto = std::move(texto);
    }
  }
}

bool algum_bom(const DiagnosticoZip& diag, std::string_view nome) {
  return std::any_of(diag.itens.begin(), diag.itens.end(), [&](const ItemZip& i) {
    return i.nome == nome && (i.estado == EstadoParte::Integro || i.estado == EstadoParte::Parcial);
  });
}

ItemZip item_refeito(PecaRefeita peca) {
  ItemZip item;
  item.nome = peca.nome;
  item.observacao = traduzir("zip-obs-refeito", {{"descricao", peca.descricao}});
  item.nome_bruto.assign(peca.nome.begin(), peca.nome.end());
  item.salvo = peca.conteudo.size();
  item.pronto = std::vector<std::uint8_t>(peca.conteudo.begin(), peca.conteudo.end());
  item.data_dos = 0x0021;  // 1 January 1980
  item.nome_metodo = "deflate";
  item.origem = ORIGEM_GERADO;
  item.estado = EstadoParte::Gerado;
  return item;
}

}  // namespace

void fechar_xml_cortados(DiagnosticoZip& diag, Bytes dados, Diario& diario) {
  std::uint64_t prontos = 0;
  for (auto& item : diag.itens) {
    if (!item.nome.ends_with(".xml") && !item.nome.ends_with(".rels")) continue;
    if (item.estado != EstadoParte::Parcial || item.salvo > LIMITE_PARTE) continue;
    // Past the budget a cut part stays as it is: written later as decoded, just not closed.
    if (!cabe_nos_prontos(item.salvo, prontos)) continue;
    const auto texto = inflar(dados, item);
    if (!texto) continue;
    auto fechado = fechar_xml(*texto);
    if (!fechado) {
      item.estado = EstadoParte::Perdido;
      item.observacao = traduzir("zip-obs-xml-inutil");
      continue;
    }
    registrar(diario, Nivel::ok, ETAPA_DIAGNOSTICO,
              traduzir("zip-xml-fechado",
                       {{"nome", item.nome}, {"tamanho", formatar_tamanho(fechado->size())}}));
    item.salvo = fechado->size();
    prontos += fechado->size();
    item.observacao += "; ";
    item.observacao += traduzir("zip-obs-xml-fechado");
    item.pronto = std::move(*fechado);
  }
}

void reparar_pacote_office(DiagnosticoZip& diag, Bytes dados, Diario& diario) {
  // Step 1: recognition.
  std::vector<std::string> presentes;
  for (const auto& item : diag.itens) {
    if (presente(item.estado)) presentes.push_back(item.nome);
  }
  const bool office = std::any_of(presentes.begin(), presentes.end(), [](const std::string& n) {
    return (n.starts_with("word/") || n.starts_with("xl/") || n.starts_with("ppt/")) &&
           n.ends_with(".xml");
  });
  if (!office) return;
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO, traduzir("zip-e-office"));

  const auto contem = [](const std::vector<std::string>& nomes, std::string_view n) {
    return std::find(nomes.begin(), nomes.end(), n) != nomes.end();
  };
  const auto planilhas = numero_planilha(presentes);
  const bool refazer_workbook = !contem(presentes, "xl/workbook.xml") && !planilhas.empty();

  // Step 2: references to lost parts. A workbook about to be rebuilt is not lost: the
  // references to it (its content type, the package's link to it) stay and serve the new one.
  std::vector<std::string> referenciaveis = presentes;
  if (refazer_workbook) {
    referenciaveis.emplace_back("xl/workbook.xml");
    referenciaveis.emplace_back("xl/_rels/workbook.xml.rels");
  }
  remover_referencias(diag, dados, diario, NomesPresentes(referenciaveis));

  // Step 3: the parts Office cannot do without.
  std::vector<PecaRefeita> pecas;
  if (refazer_workbook) {
    const std::string descricao = traduzir("zip-peca-workbook");
    pecas.push_back({"xl/workbook.xml", texto_workbook(planilhas), descricao});
    pecas.push_back(
        {"xl/_rels/workbook.xml.rels", texto_rels_workbook(planilhas, presentes), descricao});
  }
  std::vector<std::string> nomes = presentes;
  for (const auto& p : pecas) nomes.push_back(p.nome);
  if (!algum_bom(diag, CONTENT_TYPES)) {
    pecas.push_back({std::string(CONTENT_TYPES), texto_content_types(nomes),
                     traduzir("zip-peca-content-types")});
  }
  if (!algum_bom(diag, RELS_PACOTE)) {
    for (const std::string_view principal :
         {"word/document.xml", "xl/workbook.xml", "ppt/presentation.xml"}) {
      if (!contem(nomes, principal)) continue;
      pecas.push_back({std::string(RELS_PACOTE), texto_rels_pacote(principal, nomes),
                       traduzir("zip-peca-rels")});
      break;
    }
  }

  // Step 4: the rebuilt parts go to the front, replacing any item of the same name.
  for (auto& peca : pecas) {
    registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
              traduzir("zip-refazer-peca", {{"nome", peca.nome}, {"descricao", peca.descricao}}));
    std::erase_if(diag.itens, [&](const ItemZip& i) { return i.nome == peca.nome; });
    diag.itens.insert(diag.itens.begin(), item_refeito(std::move(peca)));
  }
}

}  // namespace tessel::formatos::zip
