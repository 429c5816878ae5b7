// A stream read to its end only to know whether it is whole: Flate through zlib with its own
// check value, JPEG pictures through the project's JPEG decoder. Nothing decoded is kept.
#include <algorithm>
#include <span>

#include "formatos/compressao.hpp"
#include "formatos/imagem/decodificadores.hpp"
#include "formatos/pdf/filtros.hpp"
#include "formatos/pdf/lexico.hpp"

namespace tessel::formatos::pdf {
namespace {

bool e_flate(Bytes nome) {
  const auto s = como_texto(nome);
  return s == "FlateDecode" || s == "Fl";
}

bool e_dct(Bytes nome) {
  const auto s = como_texto(nome);
  return s == "DCTDecode" || s == "DCT";
}

void gastar(std::uint64_t& orcamento, std::uint64_t n) { orcamento -= std::min(orcamento, n); }

// One Flate layer over the data, its output counted and dropped as it comes.
LeituraFluxo conferir_flate(Bytes dados, std::uint64_t limite, std::uint64_t& orcamento) {
  std::uint64_t produzido = 0;
  bool alem = false;
  const std::span<const std::uint8_t> partes[] = {dados};
  const auto r = inflar_em_fluxo(partes, true, [&](std::span<const std::uint8_t> pedaco) {
    produzido += pedaco.size();
    alem = produzido > limite;
    return !alem;
  });
  gastar(orcamento, produzido);
  if (alem) return LeituraFluxo::NaoConferida;
  return r.chegou_ao_fim ? LeituraFluxo::Inteira : LeituraFluxo::Danificada;
}

}  // namespace

LeituraFluxo conferir_fluxo(const CorpoFluxo& fluxo, std::uint64_t& orcamento) {
  const Bytes texto = fluxo.dicionario.bytes;
  const auto dic = ler_dicionario_do_texto(texto);
  if (!dic || orcamento == 0) return LeituraFluxo::NaoConferida;
  auto filtros = ler_filtros(texto, *dic);
  const bool jpeg = !filtros.empty() && e_dct(filtros.back());
  if (jpeg) filtros.pop_back();
  const std::uint64_t limite = std::min(orcamento, teto_decodificado(fluxo.dados.tamanho()));
  if (!jpeg && filtros.size() == 1 && e_flate(filtros[0])) {
    return conferir_flate(fluxo.dados.bytes, limite, orcamento);
  }
  Conferencia c;
  const auto dados = aplicar_filtros(filtros, fluxo.dados.bytes, limite, &c);
  if (!dados) return LeituraFluxo::NaoConferida;
  gastar(orcamento, dados->size());
  if (c.erro) return LeituraFluxo::Danificada;
  if (c.teto) return LeituraFluxo::NaoConferida;
  if (!jpeg) return LeituraFluxo::Inteira;
  const auto foto = imagem::decodificar_jpeg(*dados);
  if (!foto) return LeituraFluxo::Danificada;
  gastar(orcamento, foto->largura * foto->altura);
  // A picture whose rows the data could not hold was not decoded to its end: not judged.
  if (foto->linhas_lidas) return LeituraFluxo::NaoConferida;
  return foto->aviso ? LeituraFluxo::Danificada : LeituraFluxo::Inteira;
}

}  // namespace tessel::formatos::pdf
