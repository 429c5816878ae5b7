/*
 * Works out how much of a file was recovered and holds that claim to what an independent
 * re-reading found. percentual_recuperado uses the first basis that applies: the Medida, then part
 * sizes in bytes, then parts counted equally. falha_da_validacao reduces a re-reading to the first
 * shortfall it shows, and acatar_validacao uses that to lower the diagnosis in place, so a share
 * computed before that call can be higher than one computed after it.
 */
#include "formatos/validacao.hpp"

#include <algorithm>

#include "nucleo/idioma.hpp"

namespace tessel::formatos {
namespace {

constexpr double CHEIO = 100.0;
constexpr double TETO_PARCIAL = 99.0;

std::optional<double> com_teto(double percentual, Veredito veredito) {
  const double teto = veredito == Veredito::ParcialmenteRecuperavel ? TETO_PARCIAL : CHEIO;
  return std::min(percentual, teto);
}

// Whether the part can be weighed in bytes. A partial or lost part needs an expected size, since
// the bytes recovered do not tell how many are missing; for other states, either number above 0 is
// enough. One part that fails this moves the whole diagnosis to the count by parts.
bool medida(const Parte& parte) {
  if (parte.estado == EstadoParte::Parcial || parte.estado == EstadoParte::Perdido)
    return parte.tamanho_esperado.has_value();
  return std::max(parte.tamanho_esperado.value_or(0), parte.recuperado) > 0;
}

// A part with errors, or copied as it stood without a check that read it, holds nothing proven:
// its bytes are in the copy, but what they hold was not read whole.
bool sem_prova(const Parte& parte) {
  return parte.estado == EstadoParte::ComErros || parte.estado == EstadoParte::NaoConferido;
}

}  // namespace

std::optional<double> percentual_recuperado(const Diagnostico& d) {
  if (d.veredito == Veredito::Irrecuperavel) return 0.0;
  if (d.medida) {
    if (!d.medida->declarado) return std::nullopt;
    const std::uint64_t declarado = *d.medida->declarado;
    if (declarado == 0) return com_teto(CHEIO, d.veredito);
    // Reading more than was declared counts as the declared amount: 250 read of 200 gives 100, not
    // 125.
    return com_teto(static_cast<double>(std::min(d.medida->lido, declarado)) * CHEIO /
                        static_cast<double>(declarado),
                    d.veredito);
  }
  // A partial part with no expected size above 0 has no fraction to compute, so the whole share is
  // unknown. Past this loop, the size of a partial part can be dereferenced and divided by.
  for (const Parte& parte : d.partes)
    if (parte.estado == EstadoParte::Parcial && parte.tamanho_esperado.value_or(0) == 0)
      return std::nullopt;

  if (!d.partes.empty()) {
    if (std::all_of(d.partes.begin(), d.partes.end(), medida)) {
      // Sizes come from damaged headers: the totals saturate rather than wrap, and each part
      // adds no more to R than to E, so R ≤ E holds at every step.
      std::uint64_t esperado = 0, recuperado = 0;
      for (const Parte& parte : d.partes) {
        switch (parte.estado) {
          case EstadoParte::Perdido:
            esperado = somar_saturado(esperado, *parte.tamanho_esperado);
            break;
          case EstadoParte::Parcial:
            esperado = somar_saturado(esperado, *parte.tamanho_esperado);
            recuperado =
                somar_saturado(recuperado, std::min(parte.recuperado, *parte.tamanho_esperado));
            break;
          default:
            esperado = somar_saturado(
                esperado, std::max(parte.tamanho_esperado.value_or(0), parte.recuperado));
            // An unproven part still weighs in the expected total: a partial part with 30 of 100
            // bytes beside a 100-byte part with errors gives 30 of 200, or 15.
            if (!sem_prova(parte)) recuperado = somar_saturado(recuperado, parte.recuperado);
            break;
        }
      }
      // Reached with 0 when every part is lost with an expected size of 0; dividing by 1 gives 0
      // percent instead of 0/0.
      if (esperado == 0) esperado = 1;
      return com_teto(static_cast<double>(recuperado) * CHEIO / static_cast<double>(esperado),
                      d.veredito);
    }
    // Some part has no usable size, so each part weighs the same: one whole, one half read and one
    // lost give 1.5 of 3, or 50.
    double soma = 0;
    for (const Parte& parte : d.partes) {
      if (parte.estado == EstadoParte::Perdido || sem_prova(parte)) continue;
      if (parte.estado == EstadoParte::Parcial) {
        const auto esperado = *parte.tamanho_esperado;  // present and above 0 (checked above)
        soma += static_cast<double>(std::min(parte.recuperado, esperado)) /
                static_cast<double>(esperado);
      } else {
        soma += 1.0;
      }
    }
    return com_teto(soma * CHEIO / static_cast<double>(d.partes.size()), d.veredito);
  }

  // Nothing measurable.
  if (d.veredito == Veredito::ParcialmenteRecuperavel) return std::nullopt;
  return CHEIO;
}

void anotar_validacao(const Validacao& v, Diario& diario) {
  if (!v.abriu) {
    const std::string motivo = v.erro ? *v.erro : nucleo::traduzir("motivo-desconhecido");
    registrar(diario, Nivel::erro, ETAPA_VALIDACAO,
              nucleo::traduzir("validacao-falhou", {{"motivo", motivo}}));
    return;
  }
  // A message alongside equal counts, such as 1 of 1, still falls through to the warning, which
  // shows the counts but not the message.
  if (!v.erro && v.arquivos_ok == v.arquivos_total) {
    if (v.arquivos_ok <= 1) {
      registrar(diario, Nivel::ok, ETAPA_VALIDACAO, nucleo::traduzir("validacao-ok"));
    } else {
      registrar(diario, Nivel::ok, ETAPA_VALIDACAO,
                nucleo::traduzir("validacao-ok-partes", {{"n", v.arquivos_ok}}));
    }
    return;
  }
  registrar(
      diario, Nivel::aviso, ETAPA_VALIDACAO,
      nucleo::traduzir("validacao-parcial", {{"ok", v.arquivos_ok}, {"total", v.arquivos_total}}));
}

std::optional<FalhaValidacao> falha_da_validacao(const Validacao& v, const Diagnostico& d) {
  if (!v.abriu) return FalhaValidacao::NaoAbriu;
  if (v.erro) return FalhaValidacao::Erro;
  if (v.arquivos_ok != v.arquivos_total) return FalhaValidacao::Partes;
  // The counts are equal by now, so a total of 0 means nothing was read; that is a shortfall only
  // when the diagnosis lists parts.
  if (v.arquivos_total == 0 && !d.partes.empty()) return FalhaValidacao::NadaLido;
  return std::nullopt;
}

void acatar_validacao(Diagnostico& d, const Validacao& v, Diario& diario) {
  // Done before the verdict is looked at, so the reader's lower count reaches the share under
  // other verdicts too; the minimum never raises it.
  if (d.medida && v.lido) d.medida->lido = std::min(d.medida->lido, *v.lido);
  if (d.veredito != Veredito::Saudavel && d.veredito != Veredito::Reparavel) return;
  const auto falha = falha_da_validacao(v, d);
  if (!falha) {
    // Every part can pass while the amount falls short: 3 of 3 parts with 80 read of 100 declared
    // still lowers the verdict.
    if (d.medida && d.medida->declarado && d.medida->lido < *d.medida->declarado) {
      anotar_problema(d, diario, nucleo::traduzir("val-achado-medida"));
      concluir(d, diario, Veredito::ParcialmenteRecuperavel,
               nucleo::traduzir("val-concl-nao-confirmado"));
    }
    return;
  }
  const std::string motivo = v.erro ? *v.erro : nucleo::traduzir("motivo-desconhecido");
  std::string achado;
  switch (*falha) {
    case FalhaValidacao::NaoAbriu:
      achado = nucleo::traduzir("val-achado-nao-abre", {{"motivo", motivo}});
      break;
    case FalhaValidacao::Erro:
      achado = nucleo::traduzir("val-achado-erro", {{"motivo", motivo}});
      break;
    case FalhaValidacao::Partes:
      achado = nucleo::traduzir("val-achado-partes",
                                {{"ok", v.arquivos_ok}, {"total", v.arquivos_total}});
      break;
    case FalhaValidacao::NadaLido: achado = nucleo::traduzir("val-achado-nada-lido"); break;
  }
  anotar_problema(d, diario, std::move(achado));
  concluir(d, diario, Veredito::ParcialmenteRecuperavel,
           nucleo::traduzir("val-concl-nao-confirmado"));
}

}  // namespace tessel::formatos
