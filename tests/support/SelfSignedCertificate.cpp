#include "support/SelfSignedCertificate.h"

#include <stdexcept>

SelfSignedCertificate::SelfSignedCertificate()
    : key_(EVP_EC_gen("P-256"), &EVP_PKEY_free), certificate_(X509_new(), &X509_free) {
    if (!key_ || !certificate_) throw std::runtime_error("could not make a test key and certificate");
    X509* certificate = certificate_.get();
    // X.509 versions count from zero, so 2 is v3.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), long{24} * 3600);
    X509_set_pubkey(certificate, key_.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    // Signing comes last because the signature covers the fields set above.
    if (X509_sign(certificate, key_.get(), EVP_sha256()) <= 0)
        throw std::runtime_error("could not sign the test certificate");
}
