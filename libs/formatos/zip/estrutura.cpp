// The zip engine's entry and its reading phases: size, signature, zeroed tail, end records and
// central directory, then (in their own files) the scan for local headers and the items only the
// directory knows, then one item per name and the order by data offset.
#include "formatos/zip/estrutura.hpp"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "formatos/nomes.hpp"
#include "formatos/zip/fases.hpp"
#include "formatos/zip/nome_entrada.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
using nucleo::traduzir;

namespace {

constexpr std::uint64_t FATOR_INFLADOS = 2064;
constexpr std::uint64_t MARGEM_INFLADOS = 1u << 20;
constexpr std::uint64_t FATOR_GRAVADOS = 2;
constexpr std::uint64_t MARGEM_GRAVADOS = 16u << 20;

std::uint64_t vezes_saturado(std::uint64_t a, std::uint64_t b) {
  return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

}  // namespace

std::uint64_t orcamento_inflados(std::uint64_t tamanho) {
  return somar_saturado(vezes_saturado(tamanho, FATOR_INFLADOS), MARGEM_INFLADOS);
}

std::uint64_t orcamento_gravados(std::uint64_t tamanho) {
  return somar_saturado(vezes_saturado(tamanho, FATOR_GRAVADOS), MARGEM_GRAVADOS);
}

bool e_sao(EstadoParte e) {
  return e == EstadoParte::Integro || e == EstadoParte::ComErros || e == EstadoParte::NaoConferido;
}

bool dentro_do_orcamento(DiagnosticoZip& diag, std::uint64_t salvo) {
  diag.inflados = somar_saturado(diag.inflados, salvo);
  if (diag.inflados > orcamento_inflados(diag.tamanho)) diag.estourou = true;
  return !diag.estourou;
}

int posto(EstadoParte e) {
  switch (e) {
    case EstadoParte::Integro: return 5;
    case EstadoParte::ComErros: return 4;
    case EstadoParte::Parcial: return 3;
    case EstadoParte::NaoConferido: return 2;
    case EstadoParte::Gerado: return 1;
    case EstadoParte::Perdido: return 0;
  }
  return 0;
}

PorDeslocamento entradas_por_deslocamento(const Indice& ix) {
  PorDeslocamento por_deslocamento;
  for (std::size_t i = 0; i < ix.entradas.size(); ++i)
    por_deslocamento[ix.entradas[i].deslocamento_local].push_back(i);
  return por_deslocamento;
}

namespace {

void diario_diag(Diario& diario, Nivel nivel, std::string mensagem) {
  registrar(diario, nivel, ETAPA_DIAGNOSTICO, std::move(mensagem));
}

// The data range of an item whose data reads whole, or nothing.
std::optional<std::pair<std::uint64_t, std::uint64_t>> faixa_sa(const ItemZip& item) {
  if (!e_sao(item.estado) || !item.dados_completos || item.comprimido == 0) return std::nullopt;
  return std::pair{item.inicio_dados, somar_saturado(item.inicio_dados, item.comprimido)};
}

// Phase 7, second half: items whose data lie inside another item's data (entries built to
// overlap, many entries on one stream, or a size hit by damage that runs over the next items) are
// not copied: copying each would multiply the package, a bomb. Data proved by their CRC-32 keep
// their place before data that are not; among equals, the first in data order keeps the data.
void separar_sobrepostos(DiagnosticoZip& diag, Diario& diario) {
  std::map<std::uint64_t, std::uint64_t> guardadas;  // start -> end of the ranges kept
  const auto cruza = [&](std::uint64_t inicio, std::uint64_t fim) {
    const auto depois = guardadas.lower_bound(inicio);
    if (depois != guardadas.end() && depois->first < fim) return true;
    return depois != guardadas.begin() && std::prev(depois)->second > inicio;
  };
  for (const bool provados : {true, false}) {
    for (auto& item : diag.itens) {
      const auto faixa = faixa_sa(item);
      if (!faixa || (item.estado == EstadoParte::Integro) != provados) continue;
      if (cruza(faixa->first, faixa->second)) {
        item.estado = EstadoParte::Perdido;
        item.salvo = 0;
        item.observacao = traduzir("zip-obs-dados-de-outro");
        ++diag.sobrepostos;
        continue;
      }
      guardadas.emplace(faixa->first, faixa->second);
    }
  }
  if (diag.sobrepostos > 0)
    diario_diag(diario, Nivel::aviso, traduzir("zip-sobrepostos", {{"n", diag.sobrepostos}}));
}

// Of two copies of one name: the better state; at the same state the one the central directory
// lists later (the newer copy), or the one it lists at all; among copies it does not list, the
// one with more bytes saved, then the later in the file.
bool substitui(const ItemZip& novo, const ItemZip& guardado) {
  if (posto(novo.estado) != posto(guardado.estado))
    return posto(novo.estado) > posto(guardado.estado);
  // Of two damaged readings, one from a header found in the data beats one from a guess at where
  // a central record's data lie (its recorded offset moved by bytes deleted or inserted).
  if (!e_sao(novo.estado) || novo.estado == EstadoParte::ComErros) {
    if (novo.cabecalho_refeito != guardado.cabecalho_refeito) return !novo.cabecalho_refeito;
  }
  if (novo.indice_central && guardado.indice_central)
    return *novo.indice_central > *guardado.indice_central;
  if (novo.indice_central || guardado.indice_central) return novo.indice_central.has_value();
  if (novo.salvo != guardado.salvo) return novo.salvo > guardado.salvo;
  return novo.inicio_dados > guardado.inicio_dados;
}

// Phase 6, second half: one item per name.
void um_por_nome(DiagnosticoZip& diag) {
  std::unordered_map<std::string, std::size_t> por_nome;
  std::vector<bool> fica(diag.itens.size(), true);
  for (std::size_t i = 0; i < diag.itens.size(); ++i) {
    const auto [it, novo] = por_nome.try_emplace(diag.itens[i].nome, i);
    if (novo) continue;
    if (substitui(diag.itens[i], diag.itens[it->second])) {
      fica[it->second] = false;
      it->second = i;
    } else {
      fica[i] = false;
    }
  }
  std::vector<ItemZip> itens;
  for (std::size_t i = 0; i < diag.itens.size(); ++i) {
    if (fica[i]) itens.push_back(std::move(diag.itens[i]));
  }
  diag.itens = std::move(itens);
}

}  // namespace

std::string texto_anexo(const Anexo& anexo) {
  const nucleo::Argumentos args = {{"tamanho", formatar_tamanho(anexo.tamanho)},
                                   {"posicao", anexo.inicio},
                                   {"tipo", anexo.extensao}};
  return traduzir("zip-anexo-pacote", args);
}

DiagnosticoZip motor_zip(Bytes inteiro, Diario& diario, std::string_view extensao,
                         unsigned trabalhadores) {
  DiagnosticoZip diag;
  const std::uint64_t L = inteiro.size();
  diag.tamanho = L;

  // 1. Size.
  diario_diag(diario, Nivel::info, traduzir("zip-analisando", {{"tamanho", formatar_tamanho(L)}}));

  // 2. Signature.
  diag.assinatura = ler_le32(inteiro, 0) == ASSINATURA_LOCAL;
  if (diag.assinatura) {
    diario_diag(diario, Nivel::ok, traduzir("zip-assinatura-ok"));
  } else {
    diario_diag(diario, Nivel::aviso, traduzir("zip-sem-assinatura"));
  }

  // The package the data begin with, when other bytes follow its end: they are not the
  // document's, and every later phase reads the package alone.
  Bytes dados = inteiro;
  if (const auto fim = fim_do_primeiro_pacote(inteiro)) {
    diag.anexo = classificar_anexo(inteiro, *fim);
    if (diag.anexo) dados = inteiro.first(*fim);
  }
  const bool preenchido = diag.anexo && diag.anexo->tipo == TipoAnexo::Zeros;

  // 3. Zeroed tail; zeros after the package's end only pad the file to a disk block.
  if (L > 0) {
    diag.final_zerado = contar_final_zerado(inteiro);
    if (preenchido) {
      diario_diag(
          diario, Nivel::info,
          traduzir("zip-preenchimento", {{"tamanho", formatar_tamanho(diag.anexo->tamanho)}}));
    } else if (diag.final_zerado > ZERADO_PARA_AVISAR) {
      const double pct = static_cast<double>(diag.final_zerado) * 100.0 / static_cast<double>(L);
      diario_diag(
          diario, Nivel::aviso,
          traduzir("zip-final-zerado-diario",
                   {{"tamanho", formatar_tamanho(diag.final_zerado)}, {"pct", texto_pct(pct)}}));
    }
  }

  // 4. End records and central directory.
  const Indice ix = ler_indice(dados);
  diag.indice = ix.estado;
  if (ix.estado == EstadoIndice::Ausente) {
    diario_diag(diario, Nivel::aviso, traduzir("zip-indice-ausente"));
  } else {
    diag.prefixo = ix.prefixo;
    diag.deslocado = ix.desvio != 0;
    diag.entradas_declaradas = ix.declaradas;
    diag.entradas_lidas = ix.entradas.size();
    if (ix.estado == EstadoIndice::Inteiro) {
      diario_diag(diario, Nivel::ok, traduzir("zip-indice-ok", {{"n", ix.declaradas}}));
    } else {
      diario_diag(diario, Nivel::aviso,
                  traduzir("zip-indice-danificado",
                           {{"declaradas", ix.declaradas}, {"lidas", diag.entradas_lidas}}));
    }
    if (diag.prefixo > 0) {
      diario_diag(diario, Nivel::info,
                  traduzir("zip-prefixo", {{"tamanho", formatar_tamanho(diag.prefixo)}}));
    }
  }
  if (diag.anexo && !preenchido) diario_diag(diario, Nivel::aviso, texto_anexo(*diag.anexo));

  // 5. Scan; 6. entries only the directory knows, then one item per name.
  std::vector<bool> achadas(ix.entradas.size(), false);
  varrer(dados, ix, achadas, diag, diario, trabalhadores);
  if (!diag.estourou) pelo_indice(dados, ix, achadas, diag, diario, trabalhadores);
  if (diag.estourou) {
    concluir_zip(diag, diario);
    return diag;
  }
  separar_estranhos(diag, ix, dados, diario);
  escolher_nomes(diag, dados);
  um_por_nome(diag);

  // 7. Order by data offset.
  std::stable_sort(diag.itens.begin(), diag.itens.end(), [](const ItemZip& a, const ItemZip& b) {
    return a.inicio_dados < b.inicio_dados;
  });
  separar_sobrepostos(diag, diario);

  // 8 to 10, the package passes with them.
  fechar_xml_cortados(diag, dados, diario);
  reparar_pacote_office(diag, dados, diario);
  reparar_pacote_odf(diag, dados, extensao, diario);
  anotar_outros_nomes(diag);
  tamanhos_do_indice(diag, ix);
  contar_nao_achados(diag);
  marcar_principais(diag, extensao);
  concluir_zip(diag, diario);
  return diag;
}

}  // namespace tessel::formatos::zip
