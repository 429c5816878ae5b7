// Phase 10 of the zip engine (counts, bytes, verdict) and the summary into a `Diagnostico`.
#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "formatos/nomes.hpp"
#include "formatos/zip/fases.hpp"
#include "formatos/zip/resumo.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {

using nucleo::traduzir;

namespace {
// Lost members added for a directory's count beyond the members found: at most this many.
constexpr std::uint64_t NAO_ACHADOS_MAXIMO = 4096;
}  // namespace

void tamanhos_do_indice(DiagnosticoZip& diag, const Indice& ix) {
  std::unordered_map<std::string_view, std::uint64_t> por_nome;
  for (const auto& e : ix.entradas) {
    // The last entry of a name is the newer one.
    por_nome[std::string_view(reinterpret_cast<const char*>(e.nome_bruto.data()),
                              e.nome_bruto.size())] = e.descomprimido;
  }
  for (auto& item : diag.itens) {
    const bool danificado = item.estado == EstadoParte::ComErros ||
                            item.estado == EstadoParte::Parcial ||
                            item.estado == EstadoParte::Perdido;
    if (item.tamanho_esperado || !danificado) continue;
    const auto it = por_nome.find(std::string_view(
        reinterpret_cast<const char*>(item.nome_bruto.data()), item.nome_bruto.size()));
    if (it != por_nome.end()) item.tamanho_esperado = it->second;
  }
}

void contar_nao_achados(DiagnosticoZip& diag) {
  if (diag.estourou || diag.indice != EstadoIndice::Incompleto) return;
  std::uint64_t achados = 0, soma = 0;
  for (const auto& item : diag.itens) {
    if (item.estado == EstadoParte::Gerado) continue;
    ++achados;
    soma = somar_saturado(soma, std::max(item.salvo, item.tamanho_esperado.value_or(item.salvo)));
  }
  // A count its own directory could not hold is no count: nothing is added for it.
  const std::uint64_t plausiveis = diag.tamanho / TAMANHO_CENTRAL;
  if (diag.entradas_declaradas <= achados || diag.entradas_declaradas > plausiveis) return;
  diag.sem_nome = std::min(diag.entradas_declaradas - achados, NAO_ACHADOS_MAXIMO);
  // Their sizes are unknown: each is taken as large as the members found are on average.
  const std::uint64_t medio = achados == 0 ? 0 : soma / achados;
  for (std::uint64_t k = 1; k <= diag.sem_nome; ++k) {
    ItemZip item;
    item.nome = traduzir("zip-sem-nome", {{"n", achados + k}});
    item.nome_bruto.assign(item.nome.begin(), item.nome.end());
    item.tamanho_esperado = medio;
    item.observacao = traduzir("zip-obs-sem-nome");
    item.origem = ORIGEM_INDICE;
    item.nome_metodo = nome_do_metodo(8);
    item.metodo = 8;
    item.inicio_dados = diag.tamanho;
    diag.itens.push_back(std::move(item));
  }
}

void concluir_zip(DiagnosticoZip& diag, Diario& diario) {
  if (diag.estourou) {
    // Whatever was examined before the budget ran out is part of the bomb: nothing is saved.
    diag.itens.clear();
    diag.contagem = {};
    diag.bytes_esperados = diag.bytes_recuperados = 0;
    diag.veredito = Veredito::Irrecuperavel;
    registrar(diario, Nivel::erro, ETAPA_DIAGNOSTICO, traduzir("zip-bomba"));
    return;
  }
  // The share is measured in bytes of members: each as large as the package declares it (its
  // directory entry, else its local header; what a member that reads whole decoded, when that is
  // more), and read whole only when its data decoded to the end under its own CRC-32. Bytes under a
  // wrong CRC, the start of a cut member and members nobody found are in the declared total only. A
  // part the package did not hold (rebuilt) is in neither.
  Contagem c;
  std::uint64_t esperados = 0, recuperados = 0;
  // Sound members the copy holds rewritten (a list of parts without the lines of lost ones).
  std::uint64_t reescritos = 0;
  for (const auto& item : diag.itens) {
    if (item.estado == EstadoParte::Gerado) {
      ++c.refeitos;
      continue;
    }
    // Bytes decoded under a wrong CRC, or past the damage, tell nothing of the member's size.
    const std::uint64_t declarado = item.tamanho_esperado.value_or(item.salvo);
    const std::uint64_t v =
        item.estado == EstadoParte::Integro ? std::max(item.salvo, declarado) : declarado;
    esperados = somar_saturado(esperados, v);
    switch (item.estado) {
      case EstadoParte::Integro:
        ++c.integros;
        recuperados = somar_saturado(recuperados, v);
        if (item.pronto) reescritos = somar_saturado(reescritos, v);
        break;
      case EstadoParte::NaoConferido: ++c.nao_conferidos; break;
      case EstadoParte::ComErros: ++c.com_erros; break;
      case EstadoParte::Parcial: ++c.parciais; break;
      case EstadoParte::Perdido: ++c.perdidos; break;
      case EstadoParte::Gerado: break;
    }
  }
  for (const auto& item : diag.itens) {
    if (item.principal && item.estado == EstadoParte::Perdido)
      registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
                traduzir("zip-principal-perdido", {{"nome", item.nome}}));
  }
  const bool parcial = c.com_erros + c.parciais + c.perdidos > 0;
  // Where parts were lost, the lists rewritten without them are not the members as they were.
  // (A sound package whose list names a part it never held keeps its whole share.)
  if (parcial) recuperados -= std::min(recuperados, reescritos);
  diag.contagem = c;
  diag.bytes_esperados = esperados;
  diag.bytes_recuperados = recuperados;

  const std::uint64_t total = diag.itens.size();
  if (c.integros + c.com_erros + c.parciais + c.nao_conferidos == 0) {
    diag.veredito = Veredito::Irrecuperavel;
    registrar(diario, Nivel::erro, ETAPA_DIAGNOSTICO, traduzir("zip-concl-irrecuperavel"));
  } else if (parcial) {
    diag.veredito = Veredito::ParcialmenteRecuperavel;
    const double pct = static_cast<double>(recuperados) * 100.0 /
                       static_cast<double>(std::max<std::uint64_t>(esperados, 1));
    registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
              traduzir("zip-concl-parcial", {{"integros", c.integros},
                                             {"com_erros", c.com_erros},
                                             {"parciais", c.parciais},
                                             {"perdidos", c.perdidos},
                                             {"pct", texto_pct(pct)}}));
  } else if (diag.indice == EstadoIndice::Inteiro && diag.assinatura && c.refeitos == 0 &&
             (!diag.anexo || diag.anexo->tipo == TipoAnexo::Zeros) && diag.estranhos == 0 &&
             diag.cabecalhos_refeitos == 0 && c.nao_conferidos == 0 && !diag.deslocado &&
             std::none_of(diag.itens.begin(), diag.itens.end(),
                          [](const ItemZip& i) { return i.divergente; })) {
    // Healthy only when every item was checked and the copy changes nothing readers look at.
    diag.veredito = Veredito::Saudavel;
    registrar(diario, Nivel::ok, ETAPA_DIAGNOSTICO,
              traduzir("zip-concl-saudavel", {{"total", total}}));
  } else {
    diag.veredito = Veredito::Reparavel;
    registrar(diario, Nivel::ok, ETAPA_DIAGNOSTICO,
              traduzir("zip-concl-reparavel", {{"integros", c.integros}, {"total", total}}));
  }
}

Diagnostico resumo_zip(DiagnosticoZip diag) {
  Diagnostico d;
  d.motor = "zip";
  d.tamanho = diag.tamanho;
  d.veredito = diag.veredito;
  d.contagem = diag.contagem;
  d.bytes_esperados = diag.bytes_esperados;
  d.bytes_recuperados = diag.bytes_recuperados;
  // The share: bytes of members read whole over those the package declares. It is unknown when
  // a member was copied as it stood without being read (encrypted, of a method not decoded), and
  // when a damaged package has no directory left: what it declared past the damage (a cut, a
  // zeroed stretch) is then known to nothing.
  d.medida = Medida{std::nullopt, diag.bytes_recuperados};
  const bool sem_declaracao = diag.indice == EstadoIndice::Ausente &&
                              diag.veredito != Veredito::Saudavel &&
                              diag.veredito != Veredito::Reparavel;
  if (diag.contagem.nao_conferidos == 0 && !sem_declaracao)
    d.medida->declarado = diag.bytes_esperados;

  // Bytes in front of the zip are told only when there are some: a file that merely does not
  // begin with a local header (its first header damaged) has no stray bytes to speak of.
  if (!diag.assinatura && diag.prefixo > 0) {
    d.achados.push_back(traduzir("zip-bytes-antes", {{"n", diag.prefixo}}));
  }
  if (diag.indice == EstadoIndice::Incompleto) {
    d.achados.push_back(
        traduzir("zip-indice-incompleto",
                 {{"lidas", diag.entradas_lidas}, {"declaradas", diag.entradas_declaradas}}));
  } else if (diag.indice == EstadoIndice::Ausente) {
    d.achados.push_back(traduzir("zip-sem-indice"));
  }
  if (diag.anexo && diag.anexo->tipo == TipoAnexo::Pacote) {
    d.achados.push_back(texto_anexo(*diag.anexo));
  } else if (diag.final_zerado > ZERADO_PARA_AVISAR && !diag.anexo) {
    d.achados.push_back(traduzir("zip-final-zerado", {{"n", diag.final_zerado}}));
  }
  if (diag.sobrepostos > 0)
    d.achados.push_back(traduzir("zip-sobrepostos", {{"n", diag.sobrepostos}}));
  if (diag.estranhos > 0) d.achados.push_back(texto_estranhos(diag));
  for (const auto& item : diag.itens) {
    if (item.principal && item.estado == EstadoParte::Perdido)
      d.achados.push_back(traduzir("zip-principal-perdido", {{"nome", item.nome}}));
  }
  if (diag.estourou) d.achados.push_back(traduzir("zip-bomba"));

  switch (diag.veredito) {
    case Veredito::Saudavel: d.resumo = traduzir("zip-resumo-saudavel"); break;
    case Veredito::Reparavel: d.resumo = traduzir("zip-resumo-reparavel"); break;
    case Veredito::ParcialmenteRecuperavel: d.resumo = traduzir("zip-resumo-parcial"); break;
    case Veredito::Irrecuperavel: d.resumo = traduzir("zip-resumo-irrecuperavel"); break;
  }

  d.partes.reserve(diag.itens.size());
  for (auto& item : diag.itens) {
    d.partes.push_back(Parte{std::move(item.nome), item.estado, item.tamanho_esperado, item.salvo,
                             std::move(item.observacao)});
  }
  return d;
}

}  // namespace tessel::formatos::zip
