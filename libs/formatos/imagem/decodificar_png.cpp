// PNG through libpng. Its errors leave by longjmp: the jump crosses only the library's frames
// and the two small functions below, which hold no C++ object with a destructor.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "formatos/imagem/decodificadores.hpp"
#include "formatos/imagem/quadros_png.hpp"

namespace tessel::formatos::imagem {
namespace {

// Sizes past these are refused at the header ("Invalid IHDR data"); a row never needs more than
// a few megabytes, and the rows are read one at a time.
constexpr png_uint_32 LARGURA_MAXIMA = 100000;
constexpr png_uint_32 ALTURA_MAXIMA = 100000;
// The largest ancillary chunk (text, profile) the library will hold once decompressed.
constexpr png_alloc_size_t BLOCO_MAXIMO = 64u * 1024 * 1024;

struct EstadoPng {
  png_structp png = nullptr;
  png_infop info = nullptr;
  Bytes dados;
  std::size_t lido = 0;
  char mensagem[256] = {};
  ~EstadoPng() {
    if (png != nullptr) png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
  }
};

void erro_png(png_structp png, png_const_charp mensagem) {
  auto* s = static_cast<EstadoPng*>(png_get_error_ptr(png));
  std::snprintf(s->mensagem, sizeof s->mensagem, "%s", mensagem);
  png_longjmp(png, 1);
}

// A bad CRC in an ancillary chunk and the like: the library drops the chunk and goes on.
void aviso_png(png_structp, png_const_charp) {}

void ler_png(png_structp png, png_bytep destino, std::size_t n) {
  auto* s = static_cast<EstadoPng*>(png_get_io_ptr(png));
  if (n > s->dados.size() - s->lido) png_error(png, "Read Error");
  if (n == 0) return;
  std::memcpy(destino, s->dados.data() + s->lido, n);
  s->lido += n;
}

struct Info {
  png_uint_32 largura = 0, altura = 0;
  std::size_t bytes_linha = 0;
  int passadas = 1;
};

bool ler_cabecalho(EstadoPng* s, Info* info) {
  if (setjmp(png_jmpbuf(s->png)) != 0) return false;
  png_set_read_fn(s->png, s, ler_png);
  png_set_user_limits(s->png, LARGURA_MAXIMA, ALTURA_MAXIMA);
  png_set_chunk_malloc_max(s->png, BLOCO_MAXIMO);
  png_read_info(s->png, s->info);
  info->passadas = png_set_interlace_handling(s->png);
  png_read_update_info(s->png, s->info);
  info->largura = png_get_image_width(s->png, s->info);
  info->altura = png_get_image_height(s->png, s->info);
  info->bytes_linha = png_get_rowbytes(s->png, s->info);
  return true;
}

bool ler_linhas(EstadoPng* s, const Info* info, png_bytep linha) {
  if (setjmp(png_jmpbuf(s->png)) != 0) return false;
  for (int p = 0; p < info->passadas; ++p)
    for (png_uint_32 y = 0; y < info->altura; ++y) png_read_row(s->png, linha, nullptr);
  png_read_end(s->png, nullptr);
  return true;
}

// The picture alone, as readers that know no animation show it.
Decodificada decodificar_imagem(Bytes bytes) {
  auto s = std::make_unique<EstadoPng>();
  s->dados = bytes;
  s->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, s.get(), erro_png, aviso_png);
  if (s->png != nullptr) s->info = png_create_info_struct(s->png);
  if (s->info == nullptr) return std::unexpected(std::string("out of memory"));
  Info info;
  if (!ler_cabecalho(s.get(), &info)) return std::unexpected(std::string(s->mensagem));
  // Allocated out here, where the library cannot jump over it.
  std::vector<png_byte> linha(std::max<std::size_t>(info.bytes_linha, 1));
  if (!ler_linhas(s.get(), &info, linha.data())) return std::unexpected(std::string(s->mensagem));
  Dimensoes dimensoes;
  dimensoes.largura = info.largura;
  dimensoes.altura = info.altura;
  return dimensoes;
}

}  // namespace

Decodificada decodificar_png(Bytes bytes) {
  Decodificada r = decodificar_imagem(bytes);
  if (!r) return r;
  // An animation is read frame by frame: the picture is its first frame, or stands before it.
  if (const auto quadros = conferir_quadros_png(bytes, decodificar_imagem)) {
    r->quadros_declarados = quadros->declarados;
    r->quadros_lidos = quadros->inteiros;
    r->erro_quadro = quadros->erro;
  }
  return r;
}

}  // namespace tessel::formatos::imagem
