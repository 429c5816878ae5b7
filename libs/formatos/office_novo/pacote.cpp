/*
 * Packs named parts into a zip archive held in memory and escapes the text that goes into their
 * XML. The archive is written to a memory source: parts are added first, closing compresses them
 * into that source, and only then are the finished bytes read back. An extra reference keeps the
 * source alive past the close. A libzip failure ends the packing early with its message, while the
 * smart pointers let go of what is still open.
 */
#include "formatos/office_novo/pacote.hpp"

#include <zip.h>

#include <memory>

#include "formatos/ole2/texto.hpp"

namespace tessel::formatos::office_novo {
namespace {

constexpr std::uint32_t MODO_ARQUIVO = 0100644;
// A DOS date packs years since 1980, month and day: 0x0021 is year 0, month 1, day 1. A fixed date
// keeps the output independent of the clock.
constexpr std::uint16_t DATA_1980 = 0x0021;

struct FecharFonte {
  void operator()(zip_source_t* f) const {
    if (f) zip_source_free(f);
  }
};
struct DescartarZip {
  void operator()(zip_t* z) const {
    if (z) zip_discard(z);
  }
};

std::string erro_de(zip_t* z) { return zip_error_strerror(zip_get_error(z)); }

}  // namespace

Pacote empacotar_zip(const std::vector<std::pair<std::string, std::string>>& partes) {
  zip_error_t erro;
  zip_error_init(&erro);
  std::unique_ptr<zip_source_t, FecharFonte> fonte(zip_source_buffer_create(nullptr, 0, 0, &erro));
  if (!fonte) {
    std::string texto = zip_error_strerror(&erro);
    zip_error_fini(&erro);
    return std::unexpected(std::move(texto));
  }
  zip_source_keep(fonte.get());  // the archive releases its reference; the bytes stay here
  std::unique_ptr<zip_t, DescartarZip> arquivo(
      zip_open_from_source(fonte.get(), ZIP_CREATE | ZIP_TRUNCATE, &erro));
  if (!arquivo) {
    zip_source_free(fonte.get());  // the reference the failed open did not take
    std::string texto = zip_error_strerror(&erro);
    zip_error_fini(&erro);
    return std::unexpected(std::move(texto));
  }
  zip_error_fini(&erro);
  for (const auto& [nome, conteudo] : partes) {
    // The final 0 leaves the buffer with the caller and libzip keeps only a pointer, so `partes`
    // must stay unchanged until zip_close has read it.
    zip_source_t* parte = zip_source_buffer(arquivo.get(), conteudo.data(), conteudo.size(), 0);
    if (!parte) return std::unexpected(erro_de(arquivo.get()));
    const zip_int64_t i = zip_file_add(arquivo.get(), nome.c_str(), parte, 0);
    if (i < 0) {
      // A failed add does not take the source, so it is freed here; after a successful add the
      // archive owns it.
      zip_source_free(parte);
      return std::unexpected(erro_de(arquivo.get()));
    }
    const auto indice = static_cast<zip_uint64_t>(i);
    if (zip_set_file_compression(arquivo.get(), indice, ZIP_CM_DEFLATE, 6) < 0 ||
        zip_file_set_dostime(arquivo.get(), indice, 0, DATA_1980, 0) < 0 ||
        zip_file_set_external_attributes(arquivo.get(), indice, 0, ZIP_OPSYS_UNIX,
                                         MODO_ARQUIVO << 16) < 0) {
      return std::unexpected(erro_de(arquivo.get()));
    }
  }
  // A failed close leaves the archive open, so the smart pointer must still hold it to discard it.
  if (zip_close(arquivo.get()) < 0) return std::unexpected(erro_de(arquivo.get()));
  arquivo.release();  // closed: nothing left to discard

  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_source_stat(fonte.get(), &st) < 0 || zip_source_open(fonte.get()) < 0)
    return std::unexpected(std::string(zip_error_strerror(zip_source_error(fonte.get()))));
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.size));  // our own archive's size
  const zip_int64_t lidos = zip_source_read(fonte.get(), bytes.data(), bytes.size());
  zip_source_close(fonte.get());
  if (lidos < 0 || static_cast<std::uint64_t>(lidos) != bytes.size())
    return std::unexpected(std::string(zip_error_strerror(zip_source_error(fonte.get()))));
  return bytes;
}

std::string escapar_xml(std::string_view texto) {
  std::string saida;
  for (const char32_t c : ole2::utf8_para_pontos(texto)) {
    switch (c) {
      case U'"': saida += "&quot;"; break;
      case U'&': saida += "&amp;"; break;
      case U'<': saida += "&lt;"; break;
      case U'>': saida += "&gt;"; break;
      default:
        // XML 1.0 cannot carry these characters even as references, so they are left out.
        if ((c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF) break;
        ole2::anexar_utf8(saida, c);
    }
  }
  return saida;
}

}  // namespace tessel::formatos::office_novo
