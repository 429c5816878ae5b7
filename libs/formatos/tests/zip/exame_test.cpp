// Examination of single items and the reading of their data.
#include <gtest/gtest.h>

#include "apoio_zip.hpp"
#include "formatos/zip/item.hpp"
#include "formatos/zip/leitura.hpp"
#include "formatos/zip/nome_entrada.hpp"
#include "formatos/zip/registros.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

using nucleo::traduzir;
using teste::ConstrutorZip;
using teste::Dados;

// The data must begin with a readable local header. The null argument stands for the missing
// directory entry, so the item is judged by its header and data alone.
ItemZip examinar_primeiro(const Dados& z) {
  const auto c = ler_cabecalho_local(z, 0, true);
  EXPECT_TRUE(c.has_value());
  return examinar_item(z, *c, nullptr, ORIGEM_VARREDURA);
}

// The fixed part of a local header is 30 bytes, so 29 are refused. The last argument says whether
// the signature is demanded: without that demand a header with a damaged signature is still read.
// Data begin at 30 + 5 = 35.
TEST(LerCabecalhoLocal, ForaDosDadosOuSemAssinatura) {
  const Dados z = ConstrutorZip().com("a.txt", "abc", 0).montar();
  EXPECT_FALSE(ler_cabecalho_local(std::span(z).first(29), 0, true));
  Dados sem = z;
  sem[0] = 'X';
  EXPECT_FALSE(ler_cabecalho_local(sem, 0, true));
  EXPECT_TRUE(ler_cabecalho_local(sem, 0, false));
  const auto c = ler_cabecalho_local(z, 0, true);
  ASSERT_TRUE(c);
  EXPECT_EQ(std::string(c->nome_bruto.begin(), c->nome_bruto.end()), "a.txt");
  EXPECT_EQ(c->inicio_dados, 35u);
}

// Two sizes marked 0xFFFFFFFF need 16 bytes in the zip64 block and this one has 8, so neither is
// taken from it and both keep the mark.
TEST(LerCabecalhoLocal, ExtraQueNaoCabeEZip64Curto) {
  ConstrutorZip::Entrada e;
  e.nome = "x";
  e.metodo = 0;
  e.comprimido = 0xFFFFFFFF;
  e.descomprimido = 0xFFFFFFFF;
  e.extra_local = {1, 0, 8, 0, 1, 2, 3, 4, 5, 6, 7, 8};  // zip64 block of 8 bytes: too short
  const Dados z = ConstrutorZip().com(e).montar();
  const auto c = ler_cabecalho_local(z, 0, true);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->comprimido, 0xFFFFFFFFu);
  EXPECT_EQ(c->descomprimido, 0xFFFFFFFFu);
  // Cut inside the extra field: read with an empty extra, data start still counts it.
  const auto cortado = ler_cabecalho_local(std::span(z).first(35), 0, true);
  ASSERT_TRUE(cortado);
  EXPECT_TRUE(cortado->extra.empty());
  // The 35 bytes hold the 30 fixed ones, the name and only 4 of the 12 extra bytes. The data start
  // is still 43, past the end of what was given, so callers can't take it as an offset inside the
  // data.
  EXPECT_EQ(cortado->inicio_dados, 30u + 1 + 12);
}

// Flag 0x0800 marks the name as UTF-8. Without it, byte 0x82 is read as CP437 and gives é, but a
// name that is already valid UTF-8 is kept. With it, the lone 0x82 is invalid and becomes U+FFFD.
TEST(NomesZip, Cp437EUtf8) {
  const Dados nome = {0x63, 0x61, 0x66, 0x82};
  EXPECT_EQ(decodificar_nome(nome, 0), "caf\xC3\xA9");
  EXPECT_EQ(decodificar_nome(nome, 0x0800), "caf\xEF\xBF\xBD");
  EXPECT_EQ(decodificar_nome(teste::bytes_de("caf\xC3\xA9"), 0), "caf\xC3\xA9");
  EXPECT_EQ(de_cp437(Dados{0x80, 0xFF}), "\xC3\x87\xC2\xA0");
}

TEST(LerItemDeflate, InteiroCortadoEDicionario) {
  const Dados texto = teste::bytes_de(std::string(100000, 'a') + "fim");
  const Dados comp = teste::deflate_cru(texto);
  auto descartar = [](std::span<const std::uint8_t>) -> std::expected<void, nucleo::ErroES> {
    return {};
  };

  // The range runs 100 bytes past the data on purpose: the read has to stay inside the span and
  // stop where the stream itself ends.
  auto r = ler_item_deflate(comp, 8, 0, comp.size() + 100, true, descartar);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->parada, ParadaLeitura::Fim);
  EXPECT_EQ(r->gerados, texto.size());
  EXPECT_EQ(r->lidos, comp.size());
  EXPECT_EQ(r->crc, teste::crc_de(texto));

  r = ler_item_deflate(comp, 8, 0, comp.size() / 2, false, descartar);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->parada, ParadaLeitura::Cortado);
  // A cut stream still yields everything that its first half decodes to, the same amount that
  // inflar_cru gets from those bytes.
  EXPECT_EQ(r->gerados, teste::inflar_cru(comp.data(), comp.size() / 2).size());

  // A zlib stream with a preset dictionary read as raw deflate: FDICT blocks are not raw data, so
  // build the raw case directly: a stored block that asks for nothing is fine, a bad block type
  // errs.
  const Dados ruim = {0x07, 0x00};  // final block of reserved type 3
  r = ler_item_deflate(ruim, 8, 0, 2, true, descartar);
  // Damaged data are a result, not a failure of the call: the expected holds a value and parada
  // tells what happened. The error side is for the sink, as the last case shows.
  ASSERT_TRUE(r);
  EXPECT_EQ(r->parada, ParadaLeitura::Erro);
  EXPECT_EQ(r->erro, traduzir("deflate-invalido", {{"erro", traduzir("deflate-erro-tipo-bloco")}}));

  // The sink's error ends the read at once.
  r = ler_item_deflate(comp, 8, 0, comp.size(), true,
                       [](std::span<const std::uint8_t>) -> std::expected<void, nucleo::ErroES> {
                         return std::unexpected(nucleo::ErroES{28, "cheio"});
                       });
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texto, "cheio");
}

// What stopped the decoder is told in the catalog's words, never in zlib's.
TEST(LerItemDeflate, ParadaDitaPeloCatalogo) {
  // "hello hello hello" compressed against a preset dictionary: read without it, the first copy
  // reaches back before the stream's start.
  Dados longe(256);
  {
    z_stream z{};
    // Negative window bits give raw deflate, with no header to announce that a dictionary was
    // used, so the reader can't know one is missing.
    deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    const std::string dicionario = "hello world, hello there ";
    deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dicionario.data()),
                         static_cast<uInt>(dicionario.size()));
    // The text opens with "hello there ", which is also how the dictionary ends, so the first copy
    // reaches 12 bytes back from position 0.
    const std::string texto = "hello there hello world";
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(texto.data()));
    z.avail_in = static_cast<uInt>(texto.size());
    z.next_out = longe.data();
    z.avail_out = static_cast<uInt>(longe.size());
    // A single Z_FINISH call is enough because 256 bytes are ample for this short text; the buffer
    // is then trimmed to what was written.
    deflate(&z, Z_FINISH);
    longe.resize(z.total_out);
    deflateEnd(&z);
  }
  struct Caso {
    const char* nome;
    Dados fluxo;
    const char* motivo;
  };
  // In the stored block the length is 5, so its complement should be 0xFFFA, but it is 0. In the
  // dynamic block, 0x05 sets final and type 2, and the ones that follow ask for 32 distance codes
  // where at most 30 are allowed.
  const Caso casos[] = {
      {"tipo de bloco reservado", {0x07, 0x00}, "deflate-erro-tipo-bloco"},
      {"bloco guardado com tamanhos que não batem",
       {0x01, 0x05, 0x00, 0x00, 0x00},
       "deflate-erro-bloco-guardado"},
      {"cópia de antes do começo", longe, "deflate-erro-distancia"},
      {"tabela dinâmica estragada",
       {0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       "deflate-erro-tabela"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const LeituraItem r = ler_item_descartando(c.fluxo, 8, 0, c.fluxo.size(), true);
    ASSERT_EQ(r.parada, ParadaLeitura::Erro);
    EXPECT_EQ(r.erro, traduzir("deflate-invalido", {{"erro", traduzir(c.motivo)}}));
    // zlib's own messages for such streams begin with words like "invalid"; finding them would
    // mean that its English text leaked into the translated message.
    EXPECT_EQ(r.erro.find("invalid"), std::string::npos);
    EXPECT_EQ(r.erro.find("deflate decompression error"), std::string::npos);
  }
}

// The faster decoder, whenever it answers, gives zlib's counts and CRC: on streams of many sizes
// followed by other bytes, and on the same streams damaged or cut, where it may only decline.
TEST(LerItemDeflate, DecodificadorRapidoDaOsNumerosDoZlib) {
  // A fixed seed makes each run produce the same texts and the same damage, so a failing size/dano
  // pair can be reproduced.
  std::uint32_t semente = 12345;
  auto aleatorio = [&] { return semente = semente * 1103515245u + 12345u; };
  std::size_t respondidos = 0;
  for (const std::size_t tamanho : {0u, 1u, 7u, 100u, 5000u, 70000u, 300000u}) {
    Dados texto(tamanho);
    // The high bits are used because the low bits of this kind of generator repeat quickly. The
    // literal has 11 characters, so the index never reaches its terminator.
    for (auto& b : texto)
      b = static_cast<std::uint8_t>("abcde fgh\n\x01"[(aleatorio() >> 16) % 11]);
    Dados comp = teste::deflate_cru(texto);
    const std::size_t fim_stream = comp.size();
    // Bytes after the stream, as in a real package, show that lidos stops at the stream's end and
    // not at the range's.
    for (std::uint8_t b : {0x50, 0x4B, 0x07, 0x08, 0x00, 0xFF, 0x13, 0x37}) comp.push_back(b);
    // The remainder of dano by 4 picks the round: 0 leaves the stream intact, 1 flips one bit, 2
    // cuts the range, 3 zeroes four bytes. Bits and zeros land inside the stream, not in the bytes
    // after it.
    for (int dano = 0; dano < 40; ++dano) {
      Dados d = comp;
      std::size_t fim = d.size();
      if (dano % 4 == 1 && fim_stream > 1) d[aleatorio() % fim_stream] ^= 1u << (aleatorio() % 8);
      // The cut may fall exactly at fim_stream, which drops only the trailing bytes and leaves a
      // whole stream.
      if (dano % 4 == 2) fim = aleatorio() % (fim_stream + 1);
      if (dano % 4 == 3 && fim_stream > 4) {
        const std::size_t p = aleatorio() % (fim_stream - 4);
        std::fill_n(d.begin() + static_cast<std::ptrdiff_t>(p), 4, 0);
      }
      SCOPED_TRACE(std::to_string(tamanho) + "/" + std::to_string(dano));
      const LeituraItem zlib = ler_item_descartando(d, 8, 0, fim, true);
      const auto rapida = ler_deflate_rapido(d, 0, fim);
      // Declining is always allowed, since the caller can fall back on zlib. An answer is allowed
      // only where zlib reached the end of the stream.
      if (!rapida) continue;
      ++respondidos;
      EXPECT_EQ(zlib.parada, ParadaLeitura::Fim);
      EXPECT_EQ(rapida->lidos, zlib.lidos);
      EXPECT_EQ(rapida->gerados, zlib.gerados);
      EXPECT_EQ(rapida->crc, zlib.crc);
    }
  }
  // Keeps the test from passing with a decoder that declines everything: 7 sizes with 10 intact
  // rounds each give it 70 plain chances to answer.
  EXPECT_GT(respondidos, 7u);
}

struct CasoItem {
  const char* nome;
  ConstrutorZip::Entrada entrada;
  std::size_t cortar_em;  // 0: keep every byte
  EstadoParte estado;
  std::string observacao;
};

TEST(ExaminarItem, Tabela) {
  auto entrada = [](std::string conteudo, std::uint16_t metodo) {
    ConstrutorZip::Entrada e;
    e.nome = "item.txt";
    e.conteudo = teste::bytes_de(conteudo);
    e.metodo = metodo;
    return e;
  };
  std::vector<CasoItem> casos;
  {
    // The CRC-32 of no bytes is 0, so an empty item is whole with that value and contradicts
    // itself with 0x1234.
    auto e = entrada("", 0);
    casos.push_back({"vazio guardado", e, 0, EstadoParte::Integro, ""});
    e.crc = 0x1234;
    casos.push_back(
        {"vazio com CRC", e, 0, EstadoParte::ComErros, traduzir("zip-obs-crc-diferente")});
  }
  {
    // Even an empty deflate stream normally takes 2 bytes. With 0 bytes there is nothing to
    // decode, and the item is whole because nothing was expected of it.
    auto e = entrada("", 8);
    e.dados_brutos = {};
    e.comprimido = 0;
    casos.push_back({"deflate vazio de tamanho 0", e, 0, EstadoParte::Integro, ""});
  }
  {
    auto e = entrada("dados", 1);
    e.dados_brutos = teste::bytes_de("dados");
    casos.push_back({"metodo 1", e, 0, EstadoParte::NaoConferido,
                     traduzir("zip-obs-compressao", {{"metodo", "?"}})});
  }
  {
    // The header and name take 38 bytes, so a cut at 100 leaves 62 of the 5000. Encrypted data
    // can't be decoded in part, so the item is lost rather than partial.
    auto e = entrada(std::string(5000, 'x'), 0);
    e.flags = 1;
    casos.push_back({"senha alem do fim", e, 100, EstadoParte::Perdido, traduzir("zip-obs-senha")});
  }
  {
    // The numbers are all different, which keeps the compressed stream much longer than the 162
    // bytes left after the cut. Repeated letters would shrink to less than that and the item would
    // be whole.
    std::string variado;
    for (int i = 0; i < 5000; ++i) variado += std::to_string(i * 7919 % 10007) + ' ';
    auto e = entrada(variado, 8);
    casos.push_back({"deflate cortado", e, 200, EstadoParte::Parcial, traduzir("zip-obs-cortado")});
  }
  {
    auto e = entrada("abc", 8);
    e.crc = 7;
    casos.push_back(
        {"CRC diferente", e, 0, EstadoParte::ComErros, traduzir("zip-obs-crc-diferente")});
  }
  for (const auto& c : casos) {
    Dados z = ConstrutorZip().com(c.entrada).montar();
    if (c.cortar_em > 0) z.resize(c.cortar_em);
    const ItemZip item = examinar_primeiro(z);
    EXPECT_EQ(item.estado, c.estado) << c.nome;
    EXPECT_EQ(item.observacao, c.observacao) << c.nome;
  }
}

// The counterpart of the empty deflate item in the table: the range is just as empty, but the
// header promises 3 bytes. Cutting at 31, the 30 fixed bytes plus the name, leaves the header
// alone.
TEST(ExaminarItem, TamanhoZeroComConteudoEsperadoAcabaNoComeco) {
  ConstrutorZip::Entrada e;
  e.nome = "a";
  e.metodo = 8;
  e.conteudo = teste::bytes_de("abc");
  e.dados_brutos = {};
  e.comprimido = 0;
  const Dados z = ConstrutorZip().com(e).montar();
  // Without the directory behind it the range is empty: the data "end at once".
  const Dados so_local(z.begin(), z.begin() + 31);
  const ItemZip item = examinar_primeiro(so_local);
  EXPECT_EQ(item.estado, EstadoParte::Perdido);
  EXPECT_EQ(item.observacao, traduzir("zip-obs-acaba-no-comeco"));
}

TEST(ExaminarItem, FimDoFluxoAntesDoDeclarado) {
  ConstrutorZip::Entrada e;
  e.nome = "a";
  e.conteudo = teste::bytes_de(std::string(3000, 'q'));
  e.comprimido = 100000;  // far past the end of the file; the stream ends inside it
  const Dados z = ConstrutorZip().com(e).montar();
  const ItemZip item = examinar_primeiro(z);
  EXPECT_EQ(item.estado, EstadoParte::Integro);
  EXPECT_TRUE(item.dados_completos);
  // The end comes from where the deflate stream finished, not from the declared 100000, so
  // whatever follows the item isn't taken as its data.
  EXPECT_EQ(item.fim_dados, item.inicio_dados + teste::deflate_cru(e.conteudo).size());
  EXPECT_EQ(item.salvo, 3000u);
}

TEST(ExaminarItem, GuardadoComDescritorSemIndice) {
  // Inside the data: a fake descriptor whose size does not match its distance.
  std::string conteudo = "comeco PK\x07\x08 falso";
  // The false signature is 7 bytes into the data, while the place of its compressed size holds
  // "so" and two zeros, 28531. A descriptor counts only when that size equals its distance from
  // the data start, so the search goes on to the real one.
  conteudo += std::string("\x00\x00\x00\x00\x63\x00\x00\x00", 8) + " e mais texto";
  ConstrutorZip::Entrada e;
  e.nome = "s.txt";
  e.metodo = 0;
  e.descritor = true;
  e.conteudo = teste::bytes_de(conteudo);
  const Dados z = ConstrutorZip().com(e).montar();
  ItemZip item = examinar_primeiro(z);
  EXPECT_EQ(item.estado, EstadoParte::Integro);
  EXPECT_EQ(item.salvo, conteudo.size());
  EXPECT_EQ(item.fim_dados, item.inicio_dados + conteudo.size());

  // No matching descriptor: cut.
  const Dados cortado(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(item.fim_dados));
  // All of the content is still there, but with the descriptor gone nothing confirms where it
  // ends, so it can't be called whole.
  item = examinar_primeiro(cortado);
  EXPECT_EQ(item.estado, EstadoParte::Parcial);
  EXPECT_EQ(item.observacao, traduzir("zip-obs-cortado"));
}

// The descriptor's signature is optional in the format. The end of the deflate stream tells where
// the descriptor begins; the wrong CRC of 99 then shows that its value is really compared.
TEST(ExaminarItem, DescritorSemAssinatura) {
  ConstrutorZip::Entrada e;
  e.nome = "d.txt";
  e.descritor = true;
  e.assinatura_descritor = false;
  e.conteudo = teste::bytes_de("conteudo deflate com descritor sem assinatura");
  const Dados z = ConstrutorZip().com(e).montar();
  EXPECT_EQ(examinar_primeiro(z).estado, EstadoParte::Integro);
  e.crc = 99;
  EXPECT_EQ(examinar_primeiro(ConstrutorZip().com(e).montar()).estado, EstadoParte::ComErros);
}

// Encrypted data can't be decoded to find their end, so the descriptor must supply it, with the
// CRC and both sizes. That CRC covers the plain bytes, which aren't available, so the item stays
// unchecked.
TEST(ExaminarItem, CifradoEmFluxoAchaSeuDescritor) {
  ConstrutorZip::Entrada e;
  e.nome = "segredo.bin";
  e.flags = 1;
  e.descritor = true;
  e.conteudo = teste::bytes_de(std::string(700, 's'));
  e.dados_brutos = teste::bytes_de(std::string(300, '\xA5'));  // stands for encrypted bytes
  const Dados z = ConstrutorZip().com(e).montar();
  const ItemZip item = examinar_primeiro(z);
  EXPECT_EQ(item.estado, EstadoParte::NaoConferido);
  EXPECT_EQ(item.comprimido, 300u);
  EXPECT_EQ(item.crc, teste::crc_de(e.conteudo));
  EXPECT_EQ(item.tamanho_esperado, 700u);
}

}  // namespace
}  // namespace tessel::formatos::zip
