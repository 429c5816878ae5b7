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

// What the check read whole of the copy, in the engine's measure: nothing when it could not open
// it; the share of the sound it decoded without an error, when it could not decode all of it.
// (The measure is the engine's own where the check decoded everything: PCM shows no damage to a
// decoder, and a packet's duration is no finer than the engine's count.)
Validacao com_lido(const Diagnostico& d, const ConferenciaAudio& c) {
  Validacao v = c.validacao;
  if (!d.medida) return v;
  if (!v.abriu) {
    v.lido = 0;
  } else if (c.segundos > 0 && c.segundos_ok < c.segundos) {
    v.lido = static_cast<std::uint64_t>(static_cast<double>(d.medida->lido) * c.segundos_ok /
                                        c.segundos);
  } else if (v.arquivos_ok < v.arquivos_total) {
    v.lido = d.medida->lido * v.arquivos_ok / v.arquivos_total;
  }
  return v;
}

// The examination the diagnosis and the step share: the engine, then its copy decoded, the sound
// the check could not decode taken off the measure, and the verdict held to the check.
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
  x.exame.validacao = com_lido(r.diagnostico, x.conferencia);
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
