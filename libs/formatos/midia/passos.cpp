#include "formatos/midia/passos.hpp"

#include <algorithm>

#include "formatos/midia/decodificacao.hpp"
#include "formatos/midia/duracao.hpp"
#include "formatos/midia/mp3.hpp"
#include "formatos/midia/wav.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::midia {
namespace {

using Entrada = ResultadoMotor (*)(std::span<const std::uint8_t>, Diario&);

// The check's journal line, in seconds of sound rather than in the reader's packets.
void anotar_conferencia(const ConferenciaAudio& c, Diario& diario) {
  const Validacao& v = c.validacao;
  if (!v.abriu) return anotar_validacao(v, diario);
  if (!v.erro && v.arquivos_ok == v.arquivos_total) {
    registrar(diario, Nivel::ok, ETAPA_VALIDACAO,
              nucleo::traduzir("validacao-som-ok", {{"tempo", texto_duracao(c.segundos)}}));
    return;
  }
  registrar(diario, Nivel::aviso, ETAPA_VALIDACAO,
            nucleo::traduzir("validacao-som-parcial", {{"ok", texto_duracao(c.segundos_ok)},
                                                       {"total", texto_duracao(c.segundos)}}));
}

// Sound the check could not decode is not saved: each part that holds sound keeps only the share
// of it the check decoded (a part whose share is not known stays so). Names and states stay as
// the engine gave them, as the diagnosis shows them; the check's finding is its own line.
void descontar(Diagnostico& d, const ConferenciaAudio& c) {
  if (!c.validacao.abriu || c.segundos <= 0 || c.segundos_ok >= c.segundos) return;
  const double fracao = c.segundos_ok / c.segundos;
  for (Parte& p : d.partes) {
    if (p.estado == EstadoParte::Perdido || p.recuperado == 0) continue;
    if (p.estado == EstadoParte::Parcial && !p.tamanho_esperado) continue;
    p.tamanho_esperado = std::max(p.tamanho_esperado.value_or(0), p.recuperado);
    p.recuperado = static_cast<std::uint64_t>(static_cast<double>(p.recuperado) * fracao);
  }
}

// The examination the diagnosis and the step share: the engine, then its copy decoded, the sound
// the check could not decode taken off the share, and the verdict held to the check.
struct ExameAudio {
  Exame exame;
  ConferenciaAudio conferencia;
};

ExameAudio examinar_audio(Entrada motor, std::string_view formato,
                          std::span<const std::uint8_t> bytes, Diario& diario) {
  ExameAudio x{{motor(bytes, diario), std::nullopt}, {}};
  ResultadoMotor& r = x.exame.resultado;
  if (r.saida.vazia() || r.diagnostico.veredito == Veredito::Irrecuperavel) return x;
  x.conferencia = conferir_audio(r.saida, formato);
  descontar(r.diagnostico, x.conferencia);
  x.exame.validacao = x.conferencia.validacao;
  acatar_validacao(r.diagnostico, *x.exame.validacao, diario);
  return x;
}

std::expected<ResultadoPasso, ErroPasso> passo_audio(std::span<const std::uint8_t> bytes,
                                                     Entrada motor, std::string_view formato,
                                                     const std::filesystem::path& saida,
                                                     Diario& diario) {
  ExameAudio x = examinar_audio(motor, formato, bytes, diario);
  const ConferenciaAudio c = x.conferencia;
  return gravar_exame(std::move(x.exame), saida, diario,
                      [&c](Diario& d) { anotar_conferencia(c, d); });
}

// Neither engine looks at the extension.
FuncoesMotor funcoes(Entrada motor, const char* formato) {
  FuncoesMotor f;
  f.diagnosticar = [motor, formato](std::span<const std::uint8_t> bytes, std::string_view,
                                    Diario& diario) {
    return examinar_audio(motor, formato, bytes, diario).exame.resultado.diagnostico;
  };
  f.reparar = [motor, formato](std::span<const std::uint8_t> bytes, std::string_view,
                               const std::filesystem::path& saida, Diario& diario) {
    return passo_audio(bytes, motor, formato, saida, diario);
  };
  return f;
}

}  // namespace

std::expected<ResultadoPasso, ErroPasso> passo_wav(std::span<const std::uint8_t> bytes,
                                                   const std::filesystem::path& saida,
                                                   Diario& diario) {
  return passo_audio(bytes, motor_wav, "wav", saida, diario);
}

std::expected<ResultadoPasso, ErroPasso> passo_mp3(std::span<const std::uint8_t> bytes,
                                                   const std::filesystem::path& saida,
                                                   Diario& diario) {
  return passo_audio(bytes, motor_mp3, "mp3", saida, diario);
}

FuncoesMotor funcoes_wav() { return funcoes(motor_wav, "wav"); }
FuncoesMotor funcoes_mp3() { return funcoes(motor_mp3, "mp3"); }

}  // namespace tessel::formatos::midia
