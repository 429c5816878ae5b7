/*
 * Derives the file key of a protected PDF from its encryption dictionary and decrypts stream data
 * with it, using OpenSSL for the hashes and AES and a local RC4. Control enters at
 * chave_do_arquivo, which finds the dictionary text and the first ID string and hands both to
 * chave_senha_vazia; the ChaveArquivo it returns is what decifrar then needs for a stream. No
 * state is kept between calls. Failure shows as an empty optional or an empty vector.
 */
#include "formatos/pdf/cripto.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "formatos/pdf/filtros.hpp"
#include "formatos/pdf/lexico.hpp"

namespace tessel::formatos::pdf {
namespace {

using Vetor = std::vector<std::uint8_t>;

// The standard handler's padding of a password to 32 bytes (the empty one is all of it).
constexpr std::array<std::uint8_t, 32> PREENCHIMENTO = {
    0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E, 0x56, 0xFF, 0xFA, 0x01, 0x08,
    0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68, 0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};

// Lets unique_ptr free the OpenSSL context on every return path of `aes`, early failures included.
struct LiberarContexto {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// The buffer fits the largest digest and is then trimmed to the length OpenSSL reports. Failure
// gives an empty vector, which hash_r6 detects by size.
Vetor resumo(const EVP_MD* md, Bytes dados) {
  Vetor saida(EVP_MAX_MD_SIZE);
  unsigned int n = 0;
  if (EVP_Digest(dados.data(), dados.size(), saida.data(), &n, md, nullptr) != 1) return {};
  saida.resize(n);
  return saida;
}

// AES-CBC in one go; `preenchido` removes (or adds) the standard block padding. A bad last block
// (cut data) keeps what came before it.
Vetor aes(const EVP_CIPHER* cifra, bool cifrar, Bytes chave, Bytes iv, Bytes dados,
          bool preenchido) {
  std::unique_ptr<EVP_CIPHER_CTX, LiberarContexto> ctx(EVP_CIPHER_CTX_new());
  if (!ctx ||
      EVP_CipherInit_ex(ctx.get(), cifra, nullptr, chave.data(), iv.data(), cifrar ? 1 : 0) != 1) {
    return {};
  }
  // OpenSSL pads by default, so callers that pass raw whole blocks must have it turned off here.
  EVP_CIPHER_CTX_set_padding(ctx.get(), preenchido ? 1 : 0);
  Vetor saida(dados.size() + 32);  // the data in hand plus one block
  int n = 0, fim = 0;
  if (EVP_CipherUpdate(ctx.get(), saida.data(), &n, dados.data(), static_cast<int>(dados.size())) !=
      1) {
    return {};
  }
  // With padding on, decryption holds the last block back until this call. If its padding is bad,
  // `n` still counts the earlier blocks: 48 bytes in, 32 out.
  if (EVP_CipherFinal_ex(ctx.get(), saida.data() + n, &fim) != 1) fim = 0;
  saida.resize(static_cast<std::size_t>(n + fim));
  return saida;
}

// Encrypts and decrypts alike, since it XORs the data with a keystream. The key must not be empty:
// its size is a divisor below.
Vetor rc4(Bytes chave, Bytes dados) {
  std::array<std::uint8_t, 256> s;
  for (int i = 0; i < 256; ++i) s[i] = static_cast<std::uint8_t>(i);
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + s[i] + chave[i % chave.size()]) & 0xFF;
    std::swap(s[i], s[j]);
  }
  Vetor saida(dados.begin(), dados.end());
  for (std::size_t k = 0, i = 0, j = 0; k < saida.size(); ++k) {
    i = (i + 1) & 0xFF;
    j = (j + s[i]) & 0xFF;
    std::swap(s[i], s[j]);
    saida[k] ^= s[(s[i] + s[j]) & 0xFF];
  }
  return saida;
}

// The hash of revision 6 (SHA-256, then rounds of AES-128 and SHA-2) for the empty password.
Vetor hash_r6(Bytes sal) {
  Vetor k = resumo(EVP_sha256(), sal);
  Vetor e;
  // At least 64 rounds, then more while the last byte of `e` exceeds i - 32. After round 64 a last
  // byte of 40 is above 32, so another round runs. A byte is at most 255, so the loop ends by i =
  // 287. The `i < 64` test comes first, so `e` is not read while still empty.
  for (int i = 0; i < 64 || e.back() > i - 32; ++i) {
    Vetor k1;
    // `k` is 32, 48 or 64 bytes, so 64 copies are always whole AES blocks and need no padding.
    for (int r = 0; r < 64; ++r) k1.insert(k1.end(), k.begin(), k.end());
    e = aes(EVP_aes_128_cbc(), true, Bytes(k).first(16), Bytes(k).subspan(16, 16), k1, false);
    if (e.size() < 16) return {};
    // 256 leaves remainder 1 when divided by 3, so the byte sum has the same remainder as the 16
    // bytes read as one big number: 01 02 is 258 and the sum is 3, both divisible by 3.
    int soma = 0;
    for (int b = 0; b < 16; ++b) soma += e[b];
    const EVP_MD* md = soma % 3 == 0 ? EVP_sha256() : soma % 3 == 1 ? EVP_sha384() : EVP_sha512();
    k = resumo(md, e);
    if (k.size() < 32) return {};
  }
  k.resize(32);
  return k;
}

// Used for /P, which may be negative. The 2^62 limit keeps the cast and the negation from
// overflowing.
std::optional<std::int64_t> inteiro_com_sinal(Bytes v) {
  if (!v.empty() && v[0] == '-') {
    const auto n = inteiro_puro(v.subspan(1));
    if (!n || *n > (1ull << 62)) return std::nullopt;
    return -static_cast<std::int64_t>(*n);
  }
  const auto n = inteiro_puro(v);
  if (!n || *n > (1ull << 62)) return std::nullopt;
  return static_cast<std::int64_t>(*n);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ler_string(Bytes v) {
  Vetor saida;
  if (v.empty()) return std::nullopt;
  if (v[0] == '<') return decodificar_hex(v.subspan(1), v.size());
  if (v[0] != '(') return std::nullopt;
  // Balanced parentheses belong to the string: `(a(b)c)` gives `a(b)c`. Escaped ones leave the
  // count alone, because the escape branch ends in `continue`.
  int nivel = 1;
  for (std::size_t i = 1; i < v.size(); ++i) {
    std::uint8_t c = v[i];
    if (c == '\\' && i + 1 < v.size()) {
      c = v[++i];
      switch (c) {
        case 'n': saida.push_back('\n'); break;
        case 'r': saida.push_back('\r'); break;
        case 't': saida.push_back('\t'); break;
        case 'b': saida.push_back('\b'); break;
        case 'f': saida.push_back('\f'); break;
        // A backslash before a line end joins the lines, so nothing is stored; CR LF counts as one
        // line end.
        case '\r':
          if (i + 1 < v.size() && v[i + 1] == '\n') ++i;
          break;
        case '\n': break;
        default:
          if (c >= '0' && c <= '7') {
            // One to three octal digits: `\053` gives 5 * 8 + 3 = 43. The cast keeps the low 8
            // bits, so `\400` becomes 0.
            int valor = c - '0';
            for (int k = 0; k < 2 && i + 1 < v.size() && v[i + 1] >= '0' && v[i + 1] <= '7'; ++k) {
              valor = valor * 8 + (v[++i] - '0');
            }
            saida.push_back(static_cast<std::uint8_t>(valor));
          } else {
            saida.push_back(c);
          }
      }
      continue;
    }
    if (c == '(') ++nivel;
    if (c == ')' && --nivel == 0) return saida;
    // An unescaped CR or CR LF inside a string reads as a single LF.
    if (c == '\r') {
      if (i + 1 < v.size() && v[i + 1] == '\n') ++i;
      c = '\n';
    }
    saida.push_back(c);
  }
  return saida;
}

// Revisions 5 and up check the password against U and unwrap the key from UE; lower ones build the
// key with MD5 from O, P and the ID.
std::optional<ChaveArquivo> chave_senha_vazia(Bytes texto, Bytes id0) {
  const auto dic = ler_dicionario_do_texto(texto);
  if (!dic) return std::nullopt;
  const auto filtro = valor_da_chave(*dic, texto, "Filter");
  if (!filtro || como_texto(*filtro) != "/Standard") return std::nullopt;
  const auto r = inteiro_da_chave(*dic, texto, "R");
  const auto v = inteiro_da_chave(*dic, texto, "V").value_or(0);
  // A missing or unreadable string becomes empty, so the size checks below reject it.
  const auto string_de = [&](std::string_view chave) -> Vetor {
    const auto valor = valor_da_chave(*dic, texto, chave);
    return valor ? ler_string(*valor).value_or(Vetor{}) : Vetor{};
  };
  const Vetor u = string_de("U");
  if (!r) return std::nullopt;
  ChaveArquivo chave;
  if (*r >= 5) {
    const Vetor ue = string_de("UE");
    if (u.size() < 48 || ue.size() < 32) return std::nullopt;
    const Bytes ub(u);
    const auto hash = [&](Bytes sal) {
      return *r == 5 ? Vetor(resumo(EVP_sha256(), sal)) : hash_r6(sal);
    };
    // The empty password is the user's when its hash with the validation salt is U's start.
    const Vetor validacao = hash(ub.subspan(32, 8));
    if (validacao.size() < 32 ||
        !std::equal(validacao.begin(), validacao.begin() + 32, u.begin())) {
      return std::nullopt;
    }
    // U holds a 32-byte hash, 8 bytes of validation salt and 8 of key salt. The second salt gives
    // the key that unwraps UE.
    const Vetor k = hash(ub.subspan(40, 8));
    if (k.size() < 32) return std::nullopt;
    const std::array<std::uint8_t, 16> zero{};
    chave.chave = aes(EVP_aes_256_cbc(), false, k, zero, Bytes(ue).first(32), false);
    chave.metodo = ChaveArquivo::Metodo::Aes256;
    if (chave.chave.size() != 32) return std::nullopt;
    return chave;
  }
  const Vetor o = string_de("O");
  const auto p_valor = valor_da_chave(*dic, texto, "P");
  const auto p = p_valor ? inteiro_com_sinal(*p_valor) : std::nullopt;
  if (o.size() < 32 || !p) return std::nullopt;
  const std::uint64_t bits = inteiro_da_chave(*dic, texto, "Length").value_or(40);
  // Key length in bytes: 128 bits give 16, a missing /Length gives 5. The upper bound of 16
  // matches the MD5 size, so taking the first `n` bytes stays in range.
  const std::size_t n = *r == 2 ? 5 : std::clamp<std::size_t>(bits / 8, 5, 16);
  Vetor entrada(PREENCHIMENTO.begin(), PREENCHIMENTO.end());
  // The order of the pieces is part of the algorithm: padding, O, P, ID, then the metadata mark.
  // Any change gives another key.
  entrada.insert(entrada.end(), o.begin(), o.begin() + 32);
  // P goes in as 32-bit two's complement, low byte first: -44 becomes D4 FF FF FF.
  const auto pu = static_cast<std::uint32_t>(*p);
  for (int i = 0; i < 4; ++i) entrada.push_back(static_cast<std::uint8_t>(pu >> (8 * i)));
  entrada.insert(entrada.end(), id0.begin(), id0.end());
  const auto meta = valor_da_chave(*dic, texto, "EncryptMetadata");
  if (*r >= 4 && meta && como_texto(*meta) == "false") entrada.insert(entrada.end(), 4, 0xFF);
  Vetor h = resumo(EVP_md5(), entrada);
  if (h.size() < 16) return std::nullopt;
  if (*r >= 3) {
    for (int i = 0; i < 50; ++i) h = resumo(EVP_md5(), Bytes(h).first(n));
  }
  chave.chave.assign(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(n));
  const bool aesv2 = v == 4 && buscar(texto, bytes_de_texto("/AESV2")).has_value();
  chave.metodo = aesv2 ? ChaveArquivo::Metodo::Aes128 : ChaveArquivo::Metodo::Rc4;
  return chave;
}

std::vector<std::uint8_t> decifrar(const ChaveArquivo& chave, std::uint64_t num,
                                   std::uint64_t geracao, Bytes dados) {
  // RC4 and AES-128 use a key per object: the file key plus 3 low bytes of the number and 2 of the
  // generation, low byte first (300 gives 2C 01 00), hashed and cut to 5 bytes more than the file
  // key, at most 16. AES-256 uses the file key as it is.
  Vetor k = chave.chave;
  if (chave.metodo != ChaveArquivo::Metodo::Aes256) {
    for (int i = 0; i < 3; ++i) k.push_back(static_cast<std::uint8_t>(num >> (8 * i)));
    for (int i = 0; i < 2; ++i) k.push_back(static_cast<std::uint8_t>(geracao >> (8 * i)));
    if (chave.metodo == ChaveArquivo::Metodo::Aes128) {
      for (const char c : std::string_view("sAlT")) k.push_back(static_cast<std::uint8_t>(c));
    }
    k = resumo(EVP_md5(), k);
    k.resize(std::min<std::size_t>(chave.chave.size() + 5, 16));
  }
  if (chave.metodo == ChaveArquivo::Metodo::Rc4) return rc4(k, dados);
  // AES data starts with a 16-byte initialization vector, so less than 32 bytes holds no whole
  // block to decrypt.
  if (dados.size() < 32) return {};
  // Whole blocks only: a cut stream gives what its whole blocks hold.
  const Bytes corpo = dados.subspan(16, (dados.size() - 16) / 16 * 16);
  const EVP_CIPHER* cifra =
      chave.metodo == ChaveArquivo::Metodo::Aes256 ? EVP_aes_256_cbc() : EVP_aes_128_cbc();
  return aes(cifra, false, k, dados.first(16), corpo, true);
}

std::optional<ChaveArquivo> chave_do_arquivo(const TrailerPdf& trailer,
                                             const std::vector<ObjetoPdf>& lista) {
  if (!trailer.encrypt) return std::nullopt;
  Bytes dicionario = trailer.encrypt->bytes;
  if (const auto ref = ler_referencia(dicionario)) {
    // Searched from the end, so the last intact object with that number wins; the generation is
    // not compared.
    const auto it = std::find_if(lista.rbegin(), lista.rend(), [&](const ObjetoPdf& o) {
      return o.num == ref->first && o.estado == EstadoParte::Integro;
    });
    if (it == lista.rend()) return std::nullopt;
    dicionario = texto_dicionario(*it).bytes;
  }
  Vetor id0;
  // Without a readable ID array `id0` stays empty and the key is derived without it.
  if (trailer.id && !trailer.id->bytes.empty() && trailer.id->bytes[0] == '[') {
    const Bytes id = trailer.id->bytes;
    const std::uint64_t p = pular_espacos(id, 1);
    if (const auto fim = pular_valor(id, p))
      id0 = ler_string(id.subspan(p, *fim - p)).value_or(Vetor{});
  }
  return chave_senha_vazia(dicionario, id0);
}

}  // namespace tessel::formatos::pdf
