#include "formatos/imagem/animacao_png.hpp"

#include "formatos/imagem/pixels_png.hpp"

namespace tessel::formatos::imagem {
namespace {

constexpr TipoPng ACTL = {'a', 'c', 'T', 'L'};
constexpr TipoPng FCTL = {'f', 'c', 'T', 'L'};
constexpr TipoPng FDAT = {'f', 'd', 'A', 'T'};
constexpr std::uint64_t TAMANHO_FCTL = 26;
constexpr std::uint64_t TAMANHO_ACTL = 8;

// One frame as its chunks give it: where its control chunk lies, its size, and its data.
struct Quadro {
  bool antes = false;  // its control chunk precedes the pixels: the default image is its data
  std::size_t controle = 0;
  bool controle_valido = false;
  std::uint32_t largura = 0, altura = 0;
  std::vector<Bytes> dados;  // its data chunks' data, past their sequence numbers
  bool em_sequencia = true;  // every chunk of it carries the next sequence number
};

}  // namespace

AnimacaoPng examinar_animacao(std::span<const BlocoPng> antes, std::span<const BlocoPng> depois,
                              bool imagem_inteira, const LeiautePng& l) {
  AnimacaoPng a;
  a.fora_antes.assign(antes.size(), false);
  a.fora_depois.assign(depois.size(), false);
  for (const BlocoPng& b : antes) {
    if (b.tipo == ACTL && b.dados.size() >= TAMANHO_ACTL) {
      a.presente = true;
      a.declarados = *ler_be32(b.dados, 0);
    }
  }
  if (!a.presente) {
    // Frame chunks without their control: left out, the picture alone is kept.
    bool antes_da_imagem = false;
    for (std::size_t i = 0; i < antes.size(); ++i) {
      if (antes[i].tipo != FCTL && antes[i].tipo != FDAT) continue;
      a.fora_antes[i] = a.sem_controle = true;
      antes_da_imagem = antes_da_imagem || antes[i].tipo == FCTL;
      if (antes[i].tipo == FCTL) ++a.no_arquivo;
    }
    for (std::size_t i = 0; i < depois.size(); ++i) {
      if (depois[i].tipo != FCTL && depois[i].tipo != FDAT) continue;
      a.fora_depois[i] = a.sem_controle = true;
      if (depois[i].tipo == FCTL) ++a.no_arquivo;
    }
    a.imagem_fora = a.sem_controle && !antes_da_imagem;
    return a;
  }

  // The frames in file order, with the sequence numbers their chunks carry from 0 on.
  std::vector<Quadro> quadros;
  std::uint64_t sequencia = 0;
  const auto percorrer = [&](std::span<const BlocoPng> lista, bool e_antes) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
      const BlocoPng& b = lista[i];
      if (b.tipo != FCTL && b.tipo != FDAT) continue;
      const bool em_ordem = b.dados.size() >= 4 && *ler_be32(b.dados, 0) == sequencia;
      ++sequencia;
      if (b.tipo == FCTL) {
        Quadro q;
        q.antes = e_antes;
        q.controle = i;
        if (b.dados.size() == TAMANHO_FCTL) {
          q.largura = *ler_be32(b.dados, 4);
          q.altura = *ler_be32(b.dados, 8);
          const std::uint64_t x = *ler_be32(b.dados, 12), y = *ler_be32(b.dados, 16);
          q.controle_valido = q.largura > 0 && q.altura > 0 && x + q.largura <= l.largura &&
                              y + q.altura <= l.altura;
        }
        q.em_sequencia = em_ordem;
        quadros.push_back(std::move(q));
      } else if (!quadros.empty() && !e_antes) {
        quadros.back().em_sequencia = quadros.back().em_sequencia && em_ordem;
        quadros.back().dados.push_back(b.dados.subspan(em_ordem ? 4 : b.dados.size()));
      }
    }
  };
  percorrer(antes, true);
  percorrer(depois, false);
  a.no_arquivo = quadros.size();
  a.imagem_fora = quadros.empty() || !quadros.front().antes;

  for (const Quadro& q : quadros) {
    bool inteiro = q.controle_valido && q.em_sequencia;
    if (inteiro && q.antes) {
      // The default image is this frame: its size is the picture's.
      inteiro = imagem_inteira && q.dados.empty() && q.largura == l.largura && q.altura == l.altura;
    } else if (inteiro) {
      const std::uint64_t W =
          tamanho_esperado_png(q.largura, q.altura, l.profundidade, l.tipo_cor, l.entrelacamento);
      const FiltrosPng filtros(q.largura, q.altura, bits_pixel_png(l.profundidade, l.tipo_cor),
                               l.entrelacamento == 1);
      const ExamePixels e = examinar_pixels(q.dados, true, filtros, W);
      inteiro = !q.dados.empty() && e.chegou_ao_fim && !e.quebrou && e.validos >= W;
    }
    if (!inteiro) break;
    ++a.inteiros;
  }
  if (a.inteiros >= a.total()) return a;

  // The control and data chunks of every frame from the first not kept on are left out.
  std::uint64_t quadro = 0;
  const auto marcar = [&](std::span<const BlocoPng> lista, std::vector<bool>& fora) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
      if (lista[i].tipo == FCTL) ++quadro;
      if ((lista[i].tipo == FCTL || lista[i].tipo == FDAT) && quadro > a.inteiros) fora[i] = true;
    }
  };
  marcar(antes, a.fora_antes);
  marcar(depois, a.fora_depois);
  return a;
}

std::vector<std::uint8_t> controle_com_quadros(Bytes actl, std::uint64_t quadros) {
  std::vector<std::uint8_t> v(actl.begin(), actl.end());
  for (int i = 0; i < 4; ++i) v[i] = static_cast<std::uint8_t>(quadros >> (24 - 8 * i));
  return v;
}

}  // namespace tessel::formatos::imagem
