#include "trabalhos/diagnosticar.hpp"

#include "formatos/nomes.hpp"
#include "formatos/relatorio/json.hpp"
#include "formatos/validacao.hpp"
#include "formatos/vista.hpp"
#include "trabalhos/escolha.hpp"
#include "trabalhos/eventos.hpp"
#include "trabalhos/pasta_saida.hpp"

namespace tessel::app {

std::expected<ResultadoDiagnostico, std::string> tarefa_diagnosticar(
    const std::filesystem::path& caminho, const formatos::SeletorMotor& seletor) {
  auto escolhido = escolher_motor_do_arquivo(caminho, seletor);
  if (!escolhido) return std::unexpected(std::move(escolhido.error()));

  formatos::Diario diario;  // no listener: nothing reaches the page before the job ends
  auto vista = formatos::abrir_mapeado(caminho);
  if (!vista) return std::unexpected(texto_da_falha(vista.error()));
  const std::string extensao = formatos::extensao_minuscula(caminho);
  formatos::Diagnostico diagnostico =
      escolhido->funcoes.diagnosticar(vista->bytes(), extensao, diario);
  // A file cut by another program while the engine read it gives zeros in place of the lost
  // pages; such a diagnosis describes no real file.
  if (auto intacta = vista->conferir(); !intacta) {
    return std::unexpected(texto_da_falha(intacta.error()));
  }

  ResultadoDiagnostico r;
  r.percentual = formatos::percentual_recuperado(diagnostico);
  r.diagnostico = std::move(diagnostico);
  r.eventos = std::move(diario.entradas);
  r.aviso_pasta = aviso_pasta_de_saida(caminho);
  return r;
}

nlohmann::ordered_json para_json(const ResultadoDiagnostico& r) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["diagnostico"] = formatos::para_json(r.diagnostico);
  j["percentual"] = formatos::percentual_json(r.percentual);
  j["eventos"] = eventos_json(r.eventos);
  j["aviso_pasta"] =
      r.aviso_pasta ? formatos::texto_json(*r.aviso_pasta) : nlohmann::ordered_json(nullptr);
  return j;
}

}  // namespace tessel::app
