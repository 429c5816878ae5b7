#include "formatos/imagem/gif.hpp"

#include <utility>

#include "formatos/imagem/comum.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::imagem {
namespace {

using nucleo::traduzir;

constexpr std::uint64_t TAMANHO_CABECALHO = 13;
constexpr std::uint64_t TAMANHO_DESCRITOR = 10;  // the introducer counted
constexpr std::uint8_t EXTENSAO = 0x21;
constexpr std::uint8_t QUADRO = 0x2C;
constexpr std::uint8_t TRAILER = 0x3B;
constexpr std::uint8_t TEM_TABELA = 0x80;

// Size of the colour table that a flags byte announces.
std::uint64_t tabela_de_cores(std::uint8_t flags) {
  if ((flags & TEM_TABELA) == 0) return 0;
  return 3ull << ((flags & 0x07) + 1);
}

enum class Fim { Trailer, Lixo, SemMarca, QuadroCortado };

struct Caminhada : Exame {
  using Exame::Exame;

  Saida saida;
  std::uint64_t quadros = 0;

  // A complete extension ends after its 0 size byte; nothing when the data ends first.
  std::optional<std::uint64_t> fim_extensao(std::uint64_t l) const {
    for (std::uint64_t q = l + 2; q < n(); q += 1 + std::uint64_t{d[q]})
      if (d[q] == 0) return q + 1;
    return std::nullopt;
  }

  Fim andar(std::uint64_t l) {
    while (l < n()) {
      const std::uint8_t byte = d[l];
      if (byte == TRAILER) return Fim::Trailer;
      if (byte == EXTENSAO) {
        const auto fim = fim_extensao(l);
        if (!fim) return Fim::SemMarca;
        saida.anexar_trecho(d.subspan(l, *fim - l));
        l = *fim;
        continue;
      }
      if (byte != QUADRO) return Fim::Lixo;
      if (!cabe(l, TAMANHO_DESCRITOR, n())) return Fim::SemMarca;
      std::uint64_t i = l + TAMANHO_DESCRITOR + tabela_de_cores(d[l + 9]) + 1;
      if (i > n()) return Fim::SemMarca;
      bool completo = false;
      while (i < n()) {
        const std::uint64_t c = d[i];
        if (c == 0) {
          completo = true;
          break;
        }
        if (i + 1 + c > n()) break;  // a sub-block running past the end
        i += 1 + c;
      }
      if (!completo) {
        // The frame's complete sub-blocks, closed by a block terminator.
        saida.anexar_trecho(d.subspan(l, i - l));
        saida.anexar({0x00});
        return Fim::QuadroCortado;
      }
      saida.anexar_trecho(d.subspan(l, i + 1 - l));
      ++quadros;
      l = i + 1;
    }
    return Fim::SemMarca;
  }
};

bool assinatura_gif(Bytes d) {
  return comeca_com(d, 0, bytes_de_texto("GIF87a")) || comeca_com(d, 0, bytes_de_texto("GIF89a"));
}

}  // namespace

ResultadoMotor motor_gif(Bytes d, Diario& diario) {
  const std::uint64_t N = d.size();
  Diagnostico diag = novo_diagnostico("gif", N);
  registrar_examinando(diario, "gif-examinando", N);
  if (N <= 12 || !assinatura_gif(d)) {
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("gif-comeco"));
    return {std::move(diag), {}};
  }

  Caminhada c(d, diag, diario);
  const std::uint64_t h = TAMANHO_CABECALHO + tabela_de_cores(d[10]);
  c.saida.anexar_trecho(d.first(static_cast<std::size_t>(std::min(N, h))));
  const Fim fim = c.andar(h);
  c.saida.anexar({TRAILER});

  const std::string dims = texto_dimensoes(*ler_le16(d, 6), *ler_le16(d, 8));
  const nucleo::Argumentos quadros{{"n", c.quadros}, {"dims", dims}};
  if (c.quadros > 0) {
    diag.partes.push_back(
        Parte{traduzir("gif-parte-quadros", quadros), EstadoParte::Integro, std::nullopt, 0, ""});
  }
  if (fim == Fim::QuadroCortado) {
    diag.partes.push_back(Parte{traduzir("gif-parte-ultimo"), EstadoParte::Parcial, std::nullopt, 0,
                                traduzir("gif-obs-cortado")});
  }
  diag.bytes_esperados = N;
  diag.bytes_recuperados = c.saida.tamanho();

  if (fim == Fim::Trailer) {
    if (c.quadros > 0) {
      concluir(diag, diario, Veredito::Saudavel, traduzir("gif-concl-saudavel", quadros));
    } else {
      concluir(diag, diario, Veredito::Irrecuperavel, traduzir("gif-concl-nada"));
    }
    return {std::move(diag), std::move(c.saida)};
  }
  anotar_problema(diag, diario, traduzir(fim == Fim::Lixo ? "gif-lixo" : "gif-sem-fim"));
  if (fim == Fim::QuadroCortado) {
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("gif-concl-parcial", {{"n", c.quadros}}));
  } else if (c.quadros > 0) {
    concluir(diag, diario, Veredito::Reparavel, traduzir("gif-concl-reparavel", quadros));
  } else {
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("gif-concl-nada"));
  }
  return {std::move(diag), std::move(c.saida)};
}

}  // namespace tessel::formatos::imagem
