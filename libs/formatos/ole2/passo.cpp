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
  if (caminho.filename().empty()) {
    stem = traduzir("arquivo");
  } else {
    const std::string bruto = nucleo::texto_caminho(caminho.filename().stem());
    const std::string marcador = " (" + traduzir("sufixo-reparado") + ")";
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
  const bool conferido =
      validacao.abriu && !validacao.erro && validacao.arquivos_ok == validacao.arquivos_total;
  if (conferido ||
      (diagnostico.veredito != Veredito::Saudavel && diagnostico.veredito != Veredito::Reparavel))
    return;
  concluir(diagnostico, diario, Veredito::ParcialmenteRecuperavel,
           traduzir("ole2-concl-nao-conferido",
                    {{"ok", validacao.arquivos_ok}, {"total", validacao.arquivos_total}}));
}

std::expected<ResultadoPasso, ErroPasso> passo_ole2(Bytes dados, const fs::path& caminho,
                                                    Diario& diario) {
  ResultadoOle2 r = motor_ole2(dados, diario);
  const bool irrecuperavel = r.diagnostico.veredito == Veredito::Irrecuperavel;
  if (auto* c = std::get_if<SaidaConteiner>(&r.saida)) {
    if (c->dados.empty() || irrecuperavel)
      return std::unexpected(erro_nada_aproveitavel(r.diagnostico));
    Validacao validacao = validar_conteiner(c->dados);
    anotar_validacao(validacao, diario);
    rebaixar_se_nao_conferido(r.diagnostico, validacao, diario);
    auto gravado = gravar_saida(caminho, Saida(std::move(c->dados)));
    if (!gravado) return std::unexpected(gravado.error());
    return ResultadoPasso{std::move(*gravado), std::move(r.diagnostico), std::move(validacao)};
  }
  auto* resgate = std::get_if<SaidaResgate>(&r.saida);
  if (!resgate) return std::unexpected(erro_nada_aproveitavel(r.diagnostico));
  const fs::path destino = caminho_resgate(caminho, resgate->sufixo, resgate->extensao);
  if (resgate->dados.empty() || irrecuperavel)
    return std::unexpected(erro_nada_aproveitavel(r.diagnostico));
  Validacao validacao = resgate->extensao == "txt"
                            ? Validacao{true, 1, 1, std::nullopt}
                            : validar_pacote(resgate->dados, resgate->partes_esperadas);
  anotar_validacao(validacao, diario);
  auto gravado = gravar_saida(destino, Saida(std::move(resgate->dados)));
  if (!gravado) return std::unexpected(gravado.error());
  return ResultadoPasso{std::move(*gravado), std::move(r.diagnostico), std::move(validacao)};
}

}  // namespace tessel::formatos::ole2
