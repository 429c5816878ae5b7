// JPEG through libjpeg-turbo. Its errors leave by longjmp: everything the jump may cross is plain
// C data kept on the heap, and no C++ object with a destructor lives in the frames it skips.
#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
// After jpeglib.h, which it needs: the codes of the library's messages.
#include <jerror.h>

#include "formatos/imagem/decodificadores.hpp"

namespace tessel::formatos::imagem {
namespace {

// Progressive and multi-scan pictures keep all their coefficients in memory; past this the
// library stops with its own "out of memory" error instead of taking more.
constexpr long MEMORIA_MAXIMA = 512L * 1024 * 1024;
// Rows are decoded only while the data could hold them. Huffman coding spends at least one bit
// per 8 x 8 block of each component in every picture (its DC code), so no photo holds more than
// 512 pixels per byte; twice that per byte of file, and a 4096 x 4096 picture in any file. The
// library fills the rows past the end of the data with grey, so a header declaring billions of
// pixels over a few hundred bytes would otherwise cost minutes of decoding nothing.
constexpr std::uint64_t PIXELS_POR_BYTE = 1024;
constexpr std::uint64_t PIXELS_SEMPRE = 1ull << 24;

// The data is handed to the library in small pieces, never copied. With the whole file in its
// buffer (as a plain memory source gives it) the library takes a fast road through the Huffman
// decoding that turns a code no table holds into a zero without a word; with fewer bytes in the
// buffer than one unit of blocks can take, every unit goes the careful road, which warns of each
// such code ("Corrupt JPEG data: bad Huffman code"). A reader of files goes the careful road
// now and then, as its buffer runs low: the check sees whatever it sees, and more.
constexpr std::size_t PEDACO = 256;

struct FonteJpeg {
  jpeg_source_mgr mgr;  // first member: the library hands back a pointer to it
  const JOCTET* dados;
  std::size_t tamanho;
  std::size_t entregue;  // bytes handed over so far
};

struct ErroJpeg {
  jpeg_error_mgr mgr;  // first member: the library hands back a pointer to it
  std::jmp_buf salto;
  char mensagem[JMSG_LENGTH_MAX];
  char aviso[JMSG_LENGTH_MAX];  // the first warning, empty when none
  bool so_avisos_de_corte;
};

struct EstadoJpeg {
  jpeg_decompress_struct cinfo{};
  ErroJpeg erro{};
  FonteJpeg fonte{};
  ~EstadoJpeg() { jpeg_destroy_decompress(&cinfo); }  // no-op before creation
};

void sair(j_common_ptr cinfo) {
  auto* erro = reinterpret_cast<ErroJpeg*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, erro->mensagem);
  std::longjmp(erro->salto, 1);
}

// Warnings (level -1) mean the photo decoded to its last row but not all of it from sound data:
// a stretch of the scan the decoder could not make sense of, or data that ends early (a cut
// photo closed by the engine, with grey rows at the bottom). The first is kept to be told, and
// whether all were of the second kind. Trace messages are dropped; nothing goes to stderr.
void avisar(j_common_ptr cinfo, int nivel) {
  if (nivel != -1) return;
  auto* erro = reinterpret_cast<ErroJpeg*>(cinfo->err);
  if (erro->aviso[0] == '\0') (*cinfo->err->format_message)(cinfo, erro->aviso);
  const int codigo = cinfo->err->msg_code;
  if (codigo != JWRN_HIT_MARKER && codigo != JWRN_JPEG_EOF) erro->so_avisos_de_corte = false;
  ++cinfo->err->num_warnings;
}

constexpr JOCTET FIM_FALSO[] = {0xFF, JPEG_EOI};

void iniciar_fonte(j_decompress_ptr) {}
void terminar_fonte(j_decompress_ptr) {}

boolean encher_fonte(j_decompress_ptr cinfo) {
  auto* f = reinterpret_cast<FonteJpeg*>(cinfo->src);
  if (f->entregue >= f->tamanho) {
    // The data ended early: an end marker stands in, as the library's own sources do.
    WARNMS(cinfo, JWRN_JPEG_EOF);
    f->mgr.next_input_byte = FIM_FALSO;
    f->mgr.bytes_in_buffer = sizeof FIM_FALSO;
    return TRUE;
  }
  const std::size_t k = std::min(PEDACO, f->tamanho - f->entregue);
  f->mgr.next_input_byte = f->dados + f->entregue;
  f->mgr.bytes_in_buffer = k;
  f->entregue += k;
  return TRUE;
}

void pular_fonte(j_decompress_ptr cinfo, long n) {
  if (n <= 0) return;
  auto* f = reinterpret_cast<FonteJpeg*>(cinfo->src);
  auto resta = static_cast<std::size_t>(n);
  while (resta > f->mgr.bytes_in_buffer) {
    resta -= f->mgr.bytes_in_buffer;
    encher_fonte(cinfo);
  }
  f->mgr.next_input_byte += resta;
  f->mgr.bytes_in_buffer -= resta;
}

// Starts a decompression of `dados` and reads its header. Called after the caller's setjmp: an
// error in here comes back through it.
void abrir(EstadoJpeg* s, const unsigned char* dados, unsigned long tamanho) {
  jpeg_create_decompress(&s->cinfo);
  s->cinfo.mem->max_memory_to_use = MEMORIA_MAXIMA;
  s->fonte.mgr.init_source = iniciar_fonte;
  s->fonte.mgr.fill_input_buffer = encher_fonte;
  s->fonte.mgr.skip_input_data = pular_fonte;
  s->fonte.mgr.resync_to_restart = jpeg_resync_to_restart;
  s->fonte.mgr.term_source = terminar_fonte;
  s->fonte.dados = dados;
  s->fonte.tamanho = tamanho;
  s->cinfo.src = &s->fonte.mgr;
  jpeg_read_header(&s->cinfo, TRUE);
}

bool decodificar(EstadoJpeg* s, const unsigned char* dados, unsigned long tamanho,
                 Dimensoes* dims) {
  if (setjmp(s->erro.salto) != 0) return false;
  abrir(s, dados, tamanho);
  jpeg_start_decompress(&s->cinfo);
  dims->largura = s->cinfo.output_width;
  dims->altura = s->cinfo.output_height;
  const JDIMENSION largura_linha = s->cinfo.output_width * s->cinfo.output_components;
  JSAMPARRAY linha = (*s->cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&s->cinfo),
                                                   JPOOL_IMAGE, largura_linha, 1);
  const std::uint64_t pixels = PIXELS_SEMPRE + PIXELS_POR_BYTE * tamanho;
  const std::uint64_t linhas = pixels / std::max<std::uint64_t>(s->cinfo.output_width, 1);
  while (s->cinfo.output_scanline < s->cinfo.output_height) {
    if (s->cinfo.output_scanline >= linhas) {
      dims->linhas_lidas = s->cinfo.output_scanline;
      return true;  // the state is released without finishing: nothing more is decoded
    }
    jpeg_read_scanlines(&s->cinfo, linha, 1);
  }
  jpeg_finish_decompress(&s->cinfo);
  return true;
}

// The DC coefficients a second time, without drawing: a block's DC term is eight times the mean
// of its level-shifted samples, so no sound picture holds one beyond 2^(precision + 2) (plus half
// a quantisation step of rounding). Bytes changed in the scan can leave Huffman codes that the
// decoder follows to the end without a word, each DC difference read wrong shifting every block
// after it: such a picture decodes "clean" with its colours gone. Only pictures whose
// coefficients fit in a bounded amount of memory are looked at; the others are not judged here.
constexpr std::uint64_t BLOCOS_MAXIMOS = 1ull << 19;  // 64 MB of coefficients

bool dc_fora(EstadoJpeg* s, const unsigned char* dados, unsigned long tamanho, bool* fora) {
  if (setjmp(s->erro.salto) != 0) return false;
  abrir(s, dados, tamanho);
  jpeg_calc_output_dimensions(&s->cinfo);
  std::uint64_t blocos = 0;
  for (int c = 0; c < s->cinfo.num_components; ++c)
    blocos += std::uint64_t{s->cinfo.comp_info[c].width_in_blocks} *
              s->cinfo.comp_info[c].height_in_blocks;
  if (blocos > BLOCOS_MAXIMOS || blocos > PIXELS_POR_BYTE * tamanho) return true;
  jvirt_barray_ptr* coeficientes = jpeg_read_coefficients(&s->cinfo);
  const long limite = 1L << (s->cinfo.data_precision + 2);
  for (int c = 0; c < s->cinfo.num_components && !*fora; ++c) {
    jpeg_component_info* comp = &s->cinfo.comp_info[c];
    if (comp->quant_table == nullptr) continue;
    const long q = comp->quant_table->quantval[0];
    for (JDIMENSION y = 0; y < comp->height_in_blocks && !*fora; ++y) {
      JBLOCKARRAY linha = (*s->cinfo.mem->access_virt_barray)(
          reinterpret_cast<j_common_ptr>(&s->cinfo), coeficientes[c], y, 1, FALSE);
      for (JDIMENSION x = 0; x < comp->width_in_blocks; ++x) {
        const long dc = linha[0][x][0] * q;
        if (dc > limite + q || dc < -limite - q) {
          *fora = true;
          break;
        }
      }
    }
  }
  return true;
}

}  // namespace

Decodificada decodificar_jpeg(Bytes bytes) {
  auto s = std::make_unique<EstadoJpeg>();
  s->cinfo.err = jpeg_std_error(&s->erro.mgr);
  s->erro.mgr.error_exit = sair;
  s->erro.mgr.emit_message = avisar;
  s->erro.so_avisos_de_corte = true;
  Dimensoes dims;
  if (!decodificar(s.get(), bytes.data(), bytes.size(), &dims))
    return std::unexpected(std::string(s->erro.mensagem));
  if (s->erro.aviso[0] != '\0') dims.aviso = std::string(s->erro.aviso);
  dims.so_avisos_de_corte = s->erro.so_avisos_de_corte;
  return dims;
}

bool dc_fora_do_alcance(Bytes bytes) {
  auto s = std::make_unique<EstadoJpeg>();
  s->cinfo.err = jpeg_std_error(&s->erro.mgr);
  s->erro.mgr.error_exit = sair;
  s->erro.mgr.emit_message = avisar;
  bool fora = false;
  return dc_fora(s.get(), bytes.data(), bytes.size(), &fora) && fora;
}

}  // namespace tessel::formatos::imagem
