// Reads one 3D model file with assimp and writes it to its standard output
// in the plain form the program takes (NuvModelStream). It runs apart from
// the program so that a file the library chokes on (a crash, an endless
// loop, a huge allocation) takes only this process down. Its address space
// is limited here; the program limits its time and checks what it gets.
//
//   nuvmodelreader [--memory-limit MEGABYTES] [--time-limit SECONDS] FILE
//
// Past its processor time the system signals it (SIGXCPU) and a second
// later ends it.
//
// Exit codes: 0 an answer was written (a model, or the library's reason for
// refusing the file); 2 wrong arguments; 3 the memory limit was reached.
#include "nuvmodelstream.h"
#include "nuvhelpermain.h"
#include "nuvwriteall.h"

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <algorithm>
#include <new>
#include <string>

namespace {

void readMaterial(const aiScene* scene, const aiMaterial* m, NuvModelStream::Part& part)
{
    aiColor4D c;
    if (m->Get(AI_MATKEY_BASE_COLOR, c) == AI_SUCCESS || m->Get(AI_MATKEY_COLOR_DIFFUSE, c) == AI_SUCCESS) {
        part.colour[0] = c.r, part.colour[1] = c.g, part.colour[2] = c.b, part.colour[3] = c.a;
    }
    float opacity = 1;
    if (m->Get(AI_MATKEY_OPACITY, opacity) == AI_SUCCESS && opacity < 1)
        part.colour[3] = opacity;
    aiString name;
    if (m->GetTexture(aiTextureType_BASE_COLOR, 0, &name) != AI_SUCCESS &&
        m->GetTexture(aiTextureType_DIFFUSE, 0, &name) != AI_SUCCESS)
        return;
    part.texture = QString::fromUtf8(name.C_Str());
    part.picture = scene->GetEmbeddedTextureAndIndex(name.C_Str()).second;
}

void readTriangles(const aiMesh* mesh, NuvModelStream::Part& part)
{
    part.vertices.reserve(mesh->mNumVertices);
    for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
        const aiVector3D& p = mesh->mVertices[i];
        const aiVector3D n = mesh->HasNormals() ? mesh->mNormals[i] : aiVector3D(0, 0, 1);
        const aiVector3D uv = mesh->HasTextureCoords(0) ? mesh->mTextureCoords[0][i] : aiVector3D(0, 0, 0);
        part.vertices.push_back(NuvMeshVertex{p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
        const aiFace& face = mesh->mFaces[f];
        if (face.mNumIndices == 3)
            part.indices.insert(part.indices.end(), face.mIndices, face.mIndices + 3);
    }
}

NuvModelStream::Picture pictureOf(const aiTexture* t)
{
    NuvModelStream::Picture picture;
    // Height 0: a picture file (PNG, JPEG…) of mWidth bytes; else texels.
    if (t->mHeight == 0) {
        picture.data = QByteArray(reinterpret_cast<const char*>(t->pcData), int(t->mWidth));
    } else {
        picture.width = t->mWidth;
        picture.height = t->mHeight;
        picture.data = QByteArray(reinterpret_cast<const char*>(t->pcData), int(t->mWidth * t->mHeight * 4));
    }
    return picture;
}

NuvModelStream read(const char* path)
{
    NuvModelStream out;
    Assimp::Importer importer;
    // Edges sharper than this stay sharp: a cube keeps flat faces.
    importer.SetPropertyFloat(AI_CONFIG_PP_GSN_MAX_SMOOTHING_ANGLE, 40.0f);
    // Hierarchies are flattened into world-placed meshes; UVs get v downwards
    // like the meshes the program builds.
    const unsigned flags = aiProcess_Triangulate | aiProcess_GenSmoothNormals | aiProcess_JoinIdenticalVertices |
                           aiProcess_PreTransformVertices | aiProcess_SortByPType | aiProcess_FlipUVs |
                           aiProcess_ValidateDataStructure;
    const aiScene* scene = importer.ReadFile(path, flags);
    if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode) {
        const std::string reason = importer.GetErrorString();
        // The library turns a failed allocation into this text.
        if (reason.find("bad_alloc") != std::string::npos)
            throw std::bad_alloc();
        out.error = QString::fromStdString(reason);
        if (out.error.isEmpty())
            out.error = QStringLiteral("the model library gave no reason");
        return out;
    }
    for (unsigned i = 0; i < scene->mNumTextures; ++i)
        out.pictures.append(pictureOf(scene->mTextures[i]));
    for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
        const aiMesh* mesh = scene->mMeshes[i];
        if (!(mesh->mPrimitiveTypes & aiPrimitiveType_TRIANGLE))
            continue;
        NuvModelStream::Part part;
        readTriangles(mesh, part);
        if (part.indices.empty())
            continue;
        if (mesh->mMaterialIndex < scene->mNumMaterials)
            readMaterial(scene, scene->mMaterials[mesh->mMaterialIndex], part);
        out.parts.append(std::move(part));
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    NuvHelperCommand command;
    command.usage = "FILE";
    return nuvHelperMain(argc, argv, command, [](int answer, const char* file) {
        const NuvModelStream model = read(file);
        const QByteArray bytes = model.encode();
        return nuvWriteAll(answer, bytes.constData(), size_t(bytes.size())) ? 0 : 1;
    });
}
