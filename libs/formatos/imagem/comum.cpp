/*
 * Builds translated messages from sizes and dimensions through nucleo::traduzir, which are either
 * returned as text, journalled at info level, or used to conclude the diagnosis of an input that
 * is too short.
 */
#include "formatos/imagem/comum.hpp"

#include "formatos/nomes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::imagem {

std::string texto_dimensoes(std::int64_t largura, std::uint64_t altura) {
  return nucleo::traduzir("dimensoes", {{"largura", largura}, {"altura", altura}});
}

void registrar_examinando(Diario& diario, std::string_view id, std::uint64_t tamanho) {
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            nucleo::traduzir(id, {{"tamanho", formatar_tamanho(tamanho)}}));
}

bool curto_demais(Diagnostico& diag, Diario& diario, std::uint64_t tamanho, std::uint64_t minimo) {
  // An input of exactly `minimo` bytes passes, and passing leaves both `diag` and `diario`
  // untouched.
  if (tamanho >= minimo) return false;
  concluir(diag, diario, Veredito::Irrecuperavel,
           nucleo::traduzir("imagem-curta", {{"tamanho", formatar_tamanho(tamanho)}}));
  return true;
}

}  // namespace tessel::formatos::imagem
