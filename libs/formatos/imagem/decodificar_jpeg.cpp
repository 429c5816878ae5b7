// JPEG through libjpeg-turbo. Its errors leave by longjmp: everything the jump may cross is plain
// C data kept on the heap, and no C++ object with a destructor lives in the frames it skips.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

#include "formatos/imagem/decodificadores.hpp"

namespace tessel::formatos::imagem {
namespace {

// Progressive and multi-scan pictures keep all their coefficients in memory; past this the
// library stops with its own "out of memory" error instead of taking more.
constexpr long MEMORIA_MAXIMA = 512L * 1024 * 1024;

struct ErroJpeg {
  jpeg_error_mgr mgr;  // first member: the library hands back a pointer to it
  std::jmp_buf salto;
  char mensagem[JMSG_LENGTH_MAX];
};

struct EstadoJpeg {
  jpeg_decompress_struct cinfo{};
  ErroJpeg erro{};
  ~EstadoJpeg() { jpeg_destroy_decompress(&cinfo); }  // no-op before creation
};

void sair(j_common_ptr cinfo) {
  auto* erro = reinterpret_cast<ErroJpeg*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, erro->mensagem);
  std::longjmp(erro->salto, 1);
}

// Warnings ("Premature end of JPEG file"...) are no failure: a cut photo closed by the engine
// decodes with grey rows at the bottom, as viewers show it. Nothing goes to stderr.
void calar(j_common_ptr) {}

bool decodificar(EstadoJpeg* s, const unsigned char* dados, unsigned long tamanho,
                 Dimensoes* dims) {
  if (setjmp(s->erro.salto) != 0) return false;
  jpeg_create_decompress(&s->cinfo);
  s->cinfo.mem->max_memory_to_use = MEMORIA_MAXIMA;
  jpeg_mem_src(&s->cinfo, dados, tamanho);
  jpeg_read_header(&s->cinfo, TRUE);
  jpeg_start_decompress(&s->cinfo);
  dims->largura = s->cinfo.output_width;
  dims->altura = s->cinfo.output_height;
  const JDIMENSION largura_linha = s->cinfo.output_width * s->cinfo.output_components;
  JSAMPARRAY linha = (*s->cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&s->cinfo),
                                                   JPOOL_IMAGE, largura_linha, 1);
  while (s->cinfo.output_scanline < s->cinfo.output_height)
    jpeg_read_scanlines(&s->cinfo, linha, 1);
  jpeg_finish_decompress(&s->cinfo);
  return true;
}

}  // namespace

Decodificada decodificar_jpeg(Bytes bytes) {
  auto s = std::make_unique<EstadoJpeg>();
  s->cinfo.err = jpeg_std_error(&s->erro.mgr);
  s->erro.mgr.error_exit = sair;
  s->erro.mgr.output_message = calar;
  Dimensoes dims;
  if (!decodificar(s.get(), bytes.data(), bytes.size(), &dims))
    return std::unexpected(std::string(s->erro.mensagem));
  return dims;
}

}  // namespace tessel::formatos::imagem
