#include "formatos/imagem/bmp.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "formatos/imagem/comum.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::imagem {
namespace {

using nucleo::traduzir;

constexpr std::uint64_t TAMANHO_MINIMO = 26;
constexpr std::uint64_t CABECALHO_ARQUIVO = 14;
constexpr std::array<std::uint32_t, 6> CABECALHOS = {12, 40, 52, 56, 108, 124};
constexpr std::uint32_t OS2 = 12;
// The fields rewritten all lie in the first bytes: signature, file size, pixel offset, image size.
constexpr std::uint64_t POS_TAMANHO_ARQUIVO = 2;
constexpr std::uint64_t POS_OFFSET = 10;
constexpr std::uint64_t POS_TAMANHO_IMAGEM = 34;
constexpr std::uint64_t CABECA_REESCRITA = 38;
constexpr std::uint64_t MAXIMO_32 = std::numeric_limits<std::uint32_t>::max();

// Zero rows are appended as ranges of this block: a bitmap declared gigabytes large but cut
// after its header costs no memory.
constexpr std::size_t BLOCO_ZEROS = 1u << 20;
constexpr std::array<std::uint8_t, BLOCO_ZEROS> ZEROS{};

void escrever_le32(std::vector<std::uint8_t>& v, std::uint64_t pos, std::uint64_t valor) {
  if (!cabe(pos, 4, v.size())) return;
  for (int i = 0; i < 4; ++i) v[pos + i] = static_cast<std::uint8_t>(valor >> (8 * i));
}

void anexar_zeros(Saida& saida, std::uint64_t n) {
  while (n > 0) {
    const auto parte = static_cast<std::size_t>(std::min<std::uint64_t>(n, BLOCO_ZEROS));
    saida.anexar_trecho(std::span<const std::uint8_t>(ZEROS.data(), parte));
    n -= parte;
  }
}

}  // namespace

ResultadoMotor motor_bmp(Bytes d, Diario& diario) {
  const std::uint64_t N = d.size();
  Diagnostico diag = novo_diagnostico("bmp", N);
  registrar_examinando(diario, "bmp-examinando", N);
  const auto cabecalho_estragado = [&] {
    concluir(diag, diario, Veredito::Irrecuperavel, traduzir("bmp-cabecalho"));
    return ResultadoMotor{std::move(diag), {}};
  };
  if (N < TAMANHO_MINIMO) return cabecalho_estragado();
  const std::uint32_t D = *ler_le32(d, 14);
  if (std::find(CABECALHOS.begin(), CABECALHOS.end(), D) == CABECALHOS.end())
    return cabecalho_estragado();

  // The head that may be rewritten is copied; the rest stays a range of the original.
  std::vector<std::uint8_t> cabeca(d.begin(), d.begin() + std::min(N, CABECA_REESCRITA));
  bool limpo = comeca_com(d, 0, bytes_de_texto("BM"));
  if (!limpo) {
    anotar_problema(diag, diario, traduzir("bmp-assinatura"));
    cabeca[0] = 'B';
    cabeca[1] = 'M';
  }

  std::int64_t largura = 0;
  std::uint64_t altura = 0;
  std::uint64_t bits = 0, compressao = 0;
  std::optional<std::uint32_t> cores_usadas;
  if (D == OS2) {
    largura = *ler_le16(d, 18);
    altura = *ler_le16(d, 20);
    bits = *ler_le16(d, 24);
  } else {
    largura = static_cast<std::int32_t>(*ler_le32(d, 18));
    altura = static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(*ler_le32(d, 22))));
    if (N > 29) bits = *ler_le16(d, 28);
    if (N >= 34) compressao = *ler_le32(d, 30);
    if (N >= 50) cores_usadas = *ler_le32(d, 46);
  }

  // The palette: never more entries than the bits per pixel can index.
  std::uint64_t paleta = 0;
  if (bits < 9) {
    const std::uint64_t possiveis = 1ull << bits;
    const std::uint64_t entradas = cores_usadas && *cores_usadas != 0
                                       ? std::min<std::uint64_t>(*cores_usadas, possiveis)
                                       : possiveis;
    paleta = entradas * (D == OS2 ? 3 : 4);
  } else if (compressao == 3 && D == 40) {
    paleta = 12;  // the three colour masks
  }

  std::uint64_t offset = *ler_le32(d, POS_OFFSET);
  const std::uint64_t minimo = CABECALHO_ARQUIVO + D + paleta;
  if (offset < minimo || offset >= N) {
    anotar_problema(diag, diario, traduzir("bmp-posicao"));
    escrever_le32(cabeca, POS_OFFSET, minimo);
    limpo = false;
    offset = minimo;
  }

  const std::string dims = texto_dimensoes(largura, altura);
  bool cortada = false;
  std::uint64_t linhas = 0;
  std::uint64_t extensao = 0;
  if (compressao == 0 || compressao == 3) {
    const std::uint64_t coluna = static_cast<std::uint64_t>(largura < 0 ? -largura : largura);
    const std::uint64_t linha = (coluna * bits + 31) / 32 * 4;  // below 2^48: no overflow
    // Sizes the format's 32-bit fields cannot hold belong to no real bitmap: the header lies.
    if (altura != 0 && linha > MAXIMO_32 / altura) return cabecalho_estragado();
    const std::uint64_t S = linha * altura;
    if (offset + S > MAXIMO_32) return cabecalho_estragado();
    const std::uint64_t disponivel = N > offset ? N - offset : 0;
    if (disponivel < S) {
      cortada = true;
      linhas = disponivel / std::max<std::uint64_t>(linha, 1);
      anotar_problema(diag, diario,
                      traduzir("bmp-cortada", {{"linhas", linhas}, {"total", altura}}));
      if (offset + S > N) extensao = offset + S - N;
      limpo = false;
    }
    if (D >= 40 && N >= CABECA_REESCRITA) {
      const std::uint32_t declarado = *ler_le32(d, POS_TAMANHO_IMAGEM);
      if (declarado != 0 && declarado != S) escrever_le32(cabeca, POS_TAMANHO_IMAGEM, S);
    }
  }

  const std::uint64_t total = N + extensao;
  if (!cortada && *ler_le32(d, POS_TAMANHO_ARQUIVO) != N) {
    anotar_problema(diag, diario, traduzir("bmp-tamanho"));
    limpo = false;
  }
  escrever_le32(cabeca, POS_TAMANHO_ARQUIVO, total);

  Saida saida(std::move(cabeca));
  saida.anexar_trecho(d.subspan(std::min(N, CABECA_REESCRITA)));
  anexar_zeros(saida, extensao);

  Parte imagem{traduzir("parte-imagem", {{"dims", dims}}), EstadoParte::Integro, std::nullopt,
               total, ""};
  if (cortada) {
    imagem.estado = EstadoParte::Parcial;
    imagem.observacao = traduzir("obs-linhas", {{"linhas", linhas}, {"total", altura}});
  }
  diag.partes.push_back(std::move(imagem));
  diag.bytes_esperados = total;
  diag.bytes_recuperados = std::min(total, N);
  if (limpo) {
    concluir(diag, diario, Veredito::Saudavel, traduzir("imagem-concl-saudavel", {{"dims", dims}}));
  } else if (cortada) {
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("bmp-concl-parcial", {{"dims", dims}}));
  } else {
    concluir(diag, diario, Veredito::Reparavel,
             traduzir("imagem-concl-reparavel", {{"dims", dims}}));
  }
  return {std::move(diag), std::move(saida)};
}

}  // namespace tessel::formatos::imagem
