// TLS is verified: a loopback HTTPS server with a certificate of its own is refused,
// and reached once that certificate is the trusted one (HttpSettings::caFile).
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/platform/WebRequest.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// A self-signed certificate for 127.0.0.1, written as PEM files.
bool WriteSelfSigned(const fs::path& certFile, const fs::path& keyFile) {
  // Key and certificate are held with OpenSSL's own free functions, so each early return below
  // releases both.
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), &EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
  if (!key || !cert) return false;
  // The stored version counts from zero: 2 means X.509 v3, which the extensions below require.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Valid from a minute ago until an hour ahead, so the start time has already passed when the
  // handshake happens.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
  X509_set_pubkey(cert.get(), key.get());
  // This pointer belongs to the certificate and must not be freed.
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer equal to subject makes the certificate self-signed. The name is copied, so this must
  // come after the CN entry is added.
  X509_set_issuer_name(cert.get(), name);
  X509V3_CTX ctx;
  X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
  // The client connects to an IP address, which is matched against an IP entry in the alternative
  // names. CA:TRUE lets the certificate act as its own trust anchor.
  for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                   std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    // The certificate stores a copy, so the extension is still freed here; -1 appends it at the
    // end.
    X509_add_ext(cert.get(), ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signing comes last because the signature covers everything set above; a later change would
  // invalidate it.
  if (!X509_sign(cert.get(), key.get(), EVP_sha256())) return false;
  FILE* certOut = std::fopen(certFile.c_str(), "w");
  FILE* keyOut = std::fopen(keyFile.c_str(), "w");
  // The && chain writes nothing unless both files opened. The key is written without a passphrase,
  // so the server can load it unattended.
  const bool ok = certOut && keyOut && PEM_write_X509(certOut, cert.get()) &&
                  PEM_write_PrivateKey(keyOut, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  if (certOut) std::fclose(certOut);
  if (keyOut) std::fclose(keyOut);
  return ok;
}

// Returns the request even when the 20 seconds run out, so a hang appears as a failed expectation
// in the test and does not block it for good.
std::shared_ptr<engine::WebRequest> WaitDone(std::shared_ptr<engine::WebRequest> request) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!request->isDone() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return request;
}

TEST(WebRequestTls, AnUntrustedCertificateIsRefusedAndATrustedOneAccepted) {
  // Declared first and so destroyed last: the folder with both PEM files outlasts the server that
  // was given their paths.
  const testsupport::ScratchDir scratch("trickpath-tls");
  const fs::path& dir = scratch.path();
  const fs::path cert = dir / "cert.pem";
  const fs::path key = dir / "key.pem";
  ASSERT_TRUE(WriteSelfSigned(cert, key));
  httplib::SSLServer server(cert.c_str(), key.c_str());
  ASSERT_TRUE(server.is_valid());
  server.Post("/x", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{\"ok\":true}", "application/json");
  });
  // Binding happens before the listener thread starts, so the port is known for the URL.
  // listen_after_bind then blocks, which is why it needs a thread.
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread listener([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/x";

  // With default settings nothing vouches for this certificate, so the handshake fails and the
  // result looks like any transport failure: status 0, no body, an error.
  auto refused = WaitDone(engine::WebRequest::PostForm(url, {}));
  EXPECT_EQ(refused->responseCode(), 0);
  EXPECT_EQ(refused->text(), "");
  EXPECT_NE(refused->error(), "");

  engine::HttpSettings trusting;
  // The one difference from the refused request, so the 200 below is due to the added trust alone.
  trusting.caFile = cert.string();
  auto accepted = WaitDone(engine::WebRequest::PostForm(url, {}, trusting));
  EXPECT_EQ(accepted->responseCode(), 200) << accepted->error();
  EXPECT_EQ(accepted->text(), "{\"ok\":true}");

  // Stopping makes listen_after_bind return; without it the join would wait forever.
  server.stop();
  listener.join();
}

}  // namespace
