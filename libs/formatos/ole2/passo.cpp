/*
 * Turns one legacy Office file into a checked copy on disk. The engine's output stays in memory
 * while a validator reads it back, and the result can lower the verdict before anything is
 * written. Diagnosis and repair share that examination. An absent validation is the signal that
 * there is nothing to write.
 */
#include "formatos/ole2/passo.hpp"

#include <utility>
#include <variant>

#include "formatos/nomes.hpp"
#include "formatos/ole2/conferencia.hpp"
#include "formatos/ole2/motor.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::formatos::ole2 {
namespace fs = std::filesystem;
using nucleo::traduzir;

fs::path caminho_resgate(const fs::path& caminho, std::string_view sufixo_id,
                         std::string_view extensao) {
  const fs::path pasta = caminho.has_parent_path() ? caminho.parent_path() : fs::path(".");
  std::string stem;
  // A path ending in a separator has no file name, so a translated generic word serves as the
  // stem.
  if (caminho.filename().empty()) {
    stem = traduzir("arquivo");
  } else {
    const std::string bruto = nucleo::texto_caminho(caminho.filename().stem());
    const std::string marcador = " (" + traduzir("sufixo-reparado") + ")";
    // One pass over the original bytes: "nota (reparado) (reparado)" gives "nota", but a marker
    // formed only by joining what surrounds a removed one stays.
    for (std::size_t i = 0; i < bruto.size();) {
      if (bruto.compare(i, marcador.size(), marcador) == 0) {
        i += marcador.size();
      } else {
        stem += bruto[i++];
      }
    }
  }
  return caminho_livre(pasta, stem + " (" + traduzir(sufixo_id) + ")", extensao);
}

void rebaixar_se_nao_conferido(Diagnostico& diagnostico, const Validacao& validacao,
                               Diario& diario) {
  // All three must hold: a copy that opened with 11 of 12 files read is not confirmed, while 0 of
  // 0 without an error is.
  const bool conferido =
      validacao.abriu && !validacao.erro && validacao.arquivos_ok == validacao.arquivos_total;
  // Only the two best verdicts are lowered, so a worse one from the engine is never raised here.
  if (conferido ||
      (diagnostico.veredito != Veredito::Saudavel && diagnostico.veredito != Veredito::Reparavel))
    return;
  concluir(diagnostico, diario, Veredito::ParcialmenteRecuperavel,
           traduzir("ole2-concl-nao-conferido",
                    {{"ok", validacao.arquivos_ok}, {"total", validacao.arquivos_total}}));
}

ExameOle2 examinar_ole2(Bytes dados, Diario& diario, bool no_passo) {
  ExameOle2 e{motor_ole2(dados, diario), std::nullopt};
  ResultadoOle2& r = e.resultado;
  // This return and the ones for empty output leave the validation unset, which passo_ole2 reports
  // as an error without writing.
  if (r.diagnostico.veredito == Veredito::Irrecuperavel) return e;
  if (auto* c = std::get_if<SaidaConteiner>(&r.saida)) {
    if (c->dados.empty()) return e;
    e.validacao = validar_conteiner(c->dados);
    if (no_passo) anotar_validacao(*e.validacao, diario);
    rebaixar_se_nao_conferido(r.diagnostico, *e.validacao, diario);
  } else if (auto* resgate = std::get_if<SaidaResgate>(&r.saida)) {
    if (resgate->dados.empty()) return e;
    // Plain text has no package structure to read back, so it counts as one file read of one.
    e.validacao = resgate->extensao == "txt"
                      ? Validacao{true, 1, 1, std::nullopt}
                      : validar_pacote(resgate->dados, resgate->partes_esperadas);
    if (no_passo) anotar_validacao(*e.validacao, diario);
  }
  // The repair job holds the step's verdict to its check once the copy is written.
  if (e.validacao && !no_passo) acatar_validacao(r.diagnostico, *e.validacao, diario);
  return e;
}

std::expected<ResultadoPasso, ErroPasso> passo_ole2(Bytes dados, const fs::path& caminho,
                                                    Diario& diario) {
  ExameOle2 e = examinar_ole2(dados, diario, true);
  ResultadoOle2& r = e.resultado;
  if (!e.validacao) return std::unexpected(erro_nada_aproveitavel(r.diagnostico));
  if (auto* c = std::get_if<SaidaConteiner>(&r.saida)) {
    auto gravado = gravar_saida(caminho, Saida(std::move(c->dados)));
    if (!gravado) return std::unexpected(gravado.error());
    return ResultadoPasso{std::move(*gravado), std::move(r.diagnostico), std::move(*e.validacao)};
  }
  // Cannot throw: a validation exists only for a container or a rescue, and the container has
  // already returned.
  auto& resgate = std::get<SaidaResgate>(r.saida);
  const fs::path destino = caminho_resgate(caminho, resgate.sufixo, resgate.extensao);
  auto gravado = gravar_saida(destino, Saida(std::move(resgate.dados)));
  if (!gravado) return std::unexpected(gravado.error());
  return ResultadoPasso{std::move(*gravado), std::move(r.diagnostico), std::move(*e.validacao)};
}

}  // namespace tessel::formatos::ole2
