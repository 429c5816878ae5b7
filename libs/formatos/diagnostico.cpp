/*
 * Builds one file's diagnosis record in steps and turns its enum values into text. An engine
 * starts with `novo_diagnostico`, adds problem lines and parts as it reads, and calls `concluir`
 * last, because the counts are taken from the parts present at that moment. The label functions
 * use a state or verdict as an index into fixed tables and pass the key found there to the
 * translator, while the name functions return the table text untranslated.
 */
#include "formatos/diagnostico.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "nucleo/idioma.hpp"

namespace tessel::formatos {
namespace {

// Per state and per verdict, in the order of the enums.
constexpr std::array<std::string_view, 6> NOMES_ESTADO = {"Integro", "ComErros",     "Parcial",
                                                          "Perdido", "NaoConferido", "Gerado"};
// A new enumerator needs a row in each table for its enum: a seventh state without one would be
// shown as "estado-refeito".
constexpr std::array<std::string_view, 6> ROTULOS_ESTADO = {
    "estado-integro", "estado-com-erros",     "estado-parcial",
    "estado-perdido", "estado-nao-conferido", "estado-refeito"};
constexpr std::array<std::string_view, 4> NOMES_VEREDITO = {
    "Saudavel", "Reparavel", "ParcialmenteRecuperavel", "Irrecuperavel"};
constexpr std::array<std::string_view, 4> ROTULOS_VEREDITO = {
    "veredito-saudavel", "veredito-reparavel", "veredito-parcial", "veredito-irrecuperavel"};
constexpr std::array<std::string_view, 4> SINAIS_VEREDITO = {"sinal-verde", "sinal-verde",
                                                             "sinal-amarelo", "sinal-vermelho"};

// A value outside the enum (only a bad cast makes one) reads as the last row.
template <std::size_t N, typename Enum>
std::string_view da_tabela(const std::array<std::string_view, N>& tabela, Enum valor) {
  // With four rows, a value of 9 gives min(9, 3) = 3, the last row, so the index stays inside the
  // table.
  return tabela[std::min<std::size_t>(static_cast<std::size_t>(valor), N - 1)];
}

}  // namespace

Diagnostico novo_diagnostico(std::string_view motor, std::uint64_t tamanho) {
  // The verdict stays at its default, Irrecuperavel, until `concluir` sets it.
  Diagnostico diagnostico;
  diagnostico.motor = std::string(motor);
  diagnostico.tamanho = tamanho;
  return diagnostico;
}

void anotar_problema(Diagnostico& diagnostico, Diario& diario, std::string texto) {
  // Journaled before the move below, which would leave `texto` without its content.
  registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO, texto);
  diagnostico.achados.push_back(std::move(texto));
}

Contagem contar_partes(const std::vector<Parte>& partes) {
  Contagem contagem;
  for (const Parte& parte : partes) {
    // A value outside the enum matches no case and is counted nowhere, so the counts can then add
    // up to less than the number of parts.
    switch (parte.estado) {
      case EstadoParte::Integro: ++contagem.integros; break;
      case EstadoParte::ComErros: ++contagem.com_erros; break;
      case EstadoParte::Parcial: ++contagem.parciais; break;
      case EstadoParte::Perdido: ++contagem.perdidos; break;
      case EstadoParte::NaoConferido: ++contagem.nao_conferidos; break;
      case EstadoParte::Gerado: ++contagem.refeitos; break;
    }
  }
  return contagem;
}

Nivel nivel_do_veredito(Veredito veredito) {
  switch (veredito) {
    case Veredito::Saudavel:
    case Veredito::Reparavel: return Nivel::ok;
    case Veredito::ParcialmenteRecuperavel: return Nivel::aviso;
    case Veredito::Irrecuperavel: return Nivel::erro;
  }
  // Reached only by a value outside the enum, which gets the same level as the tables' last row,
  // Irrecuperavel.
  return Nivel::erro;
}

void concluir(Diagnostico& diagnostico, Diario& diario, Veredito veredito, std::string resumo) {
  diagnostico.contagem = contar_partes(diagnostico.partes);
  diagnostico.veredito = veredito;
  diagnostico.resumo = std::move(resumo);
  // Reads the stored summary, since `resumo` has already been moved from.
  registrar(diario, nivel_do_veredito(veredito), ETAPA_DIAGNOSTICO, diagnostico.resumo);
}

std::string rotulo_estado(EstadoParte estado) {
  return nucleo::traduzir(da_tabela(ROTULOS_ESTADO, estado));
}
std::string rotulo_veredito(Veredito veredito) {
  return nucleo::traduzir(da_tabela(ROTULOS_VEREDITO, veredito));
}
std::string sinal_veredito(Veredito veredito) {
  return nucleo::traduzir(da_tabela(SINAIS_VEREDITO, veredito));
}
// The view points at a string literal, so it stays valid for the whole run.
std::string_view nome_estado(EstadoParte estado) { return da_tabela(NOMES_ESTADO, estado); }
std::string_view nome_veredito(Veredito veredito) { return da_tabela(NOMES_VEREDITO, veredito); }

}  // namespace tessel::formatos
