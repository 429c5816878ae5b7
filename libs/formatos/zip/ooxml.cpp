// Phases 8 and 9 of the zip engine: cut XML closed, and the Office package made whole again.
#include "formatos/zip/ooxml.hpp"

#include <algorithm>

#include "formatos/nomes.hpp"
#include "formatos/xml/fechar_xml.hpp"
#include "formatos/xml/ler_xml.hpp"
#include "formatos/zip/fases.hpp"
#include "formatos/zip/partes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

using nucleo::traduzir;

constexpr std::string_view CONTENT_TYPES = "[Content_Types].xml";
constexpr std::string_view RELS_PACOTE = "_rels/.rels";

bool presente(EstadoParte e) {
  return e == EstadoParte::Integro || e == EstadoParte::ComErros || e == EstadoParte::Parcial;
}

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
    const std::string base = base_de(item.nome);
    auto [novo, removidos] = sem_elementos(
        texto, tipos ? "<Override" : "<Relationship ", tipos ? "</Override>" : "</Relationship>",
        [&](std::string_view elemento) { return elemento_fica(elemento, tipos, base, presentes); });
    if (removidos > 0) {
      registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
                traduzir("zip-referencias-perdidas", {{"nome", item.nome}, {"n", removidos}}));
      anotar(item, traduzir("zip-obs-referencias", {{"n", removidos}}));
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

}  // namespace

void fechar_xml_cortados(DiagnosticoZip& diag, Bytes dados, Diario& diario) {
  std::uint64_t prontos = 0;
  for (auto& item : diag.itens) {
    if (!item.nome.ends_with(".xml") && !item.nome.ends_with(".rels")) continue;
    // A part read whole whose CRC does not match holds damaged bytes somewhere: it is cut only
    // when they broke the XML.
    const bool danificado = item.estado == EstadoParte::ComErros;
    if ((item.estado != EstadoParte::Parcial && !danificado) || item.salvo > LIMITE_PARTE) continue;
    // Past the budget a cut part stays as it is: written later as decoded, just not closed.
    if (!cabe_nos_prontos(item.salvo, prontos)) continue;
    const auto texto = inflar(dados, item);
    if (!texto) continue;
    // The decoder may have gone on producing garbage before it stopped: only the beginning that
    // still reads as XML is closed.
    const LeituraXml leitura = ler_xml(*texto);
    if (danificado && leitura.documento_inteiro) continue;
    auto fechado = fechar_xml(std::span(*texto).first(leitura.bem_formado));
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
    anotar(item, traduzir("zip-obs-xml-fechado"));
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
