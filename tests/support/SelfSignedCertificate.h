#pragma once
#include <memory>

#include <openssl/evp.h>
#include <openssl/x509.h>

// A fresh P-256 key and a certificate for 127.0.0.1 signed by that key alone, so that no client
// that checks certificates trusts it. LocalHttpServer serves HTTPS with one.
class SelfSignedCertificate {
public:
    SelfSignedCertificate();

    X509* certificate() const { return certificate_.get(); }
    EVP_PKEY* key() const { return key_.get(); }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
    std::unique_ptr<X509, decltype(&X509_free)> certificate_;
};
