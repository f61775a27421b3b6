#pragma once

namespace Fennowick
{

// The album's names, for those who only pass its objects on.
class CollectibleCardCatalogData;
class CollectibleCardCollectionModel;
class CollectibleCardDatabase;
class CollectibleCardFactory;

using ICollectibleCardCatalogData = CollectibleCardCatalogData;
using ICollectibleCardCollectionModel = CollectibleCardCollectionModel;
using ICollectibleCardDatabase = CollectibleCardDatabase;
using ICollectibleCardFactory = CollectibleCardFactory;

}
